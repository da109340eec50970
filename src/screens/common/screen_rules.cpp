/*
 * Implements the screen-rule helpers QML calls: length caps copied from the record rules, column
 * choice by width, badge text, stepper clamping and left-to-right isolation of embedded text.
 */
#include "screen_rules.h"

#include "records/record_rules.h"

#include <QLocale>

namespace tablebee {

int ScreenRules::nameLength() { return int(rules::kNameLength); }
int ScreenRules::codeLength() { return int(rules::kCodeLength); }
int ScreenRules::unitLength() { return int(rules::kUnitLength); }
int ScreenRules::tableLength() { return int(rules::kTableLength); }
int ScreenRules::noteLength() { return int(rules::kNoteLength); }
int ScreenRules::receiptTextLength() { return int(rules::kReceiptTextLength); }
int ScreenRules::passwordLength() { return int(rules::kPasswordLength); }
int ScreenRules::maxCount() { return rules::kMaxCount; }

int ScreenRules::columnsFor(qreal width, const QVariantList &breakpoints, const QVariantList &columns)
{
    // A malformed table falls back to its first count, never below 1; with no counts at all the
    // answer is 1.
    const int fallback = columns.isEmpty() ? 1 : qMax(1, columns.constFirst().toInt());
    if (columns.size() != breakpoints.size() + 1)
        return fallback;
    qsizetype index = 0;
    // Stops at the first breakpoint not below width: with [600, 900], 750 passes 600 and stops at
    // 900, giving index 1.
    while (index < breakpoints.size() && width > breakpoints.at(index).toReal())
        ++index;
    return qMax(1, columns.at(index).toInt());
}

QString ScreenRules::badgeText(int count)
{
    if (count <= 0)
        return {};
    // The digits of the language in force; the cap stays "99+".
    return count > 99 ? QLocale().toString(99) + u'+' : QLocale().toString(count);
}

int ScreenRules::clampCount(int value, int minimum, int maximum)
{
    // A maximum below minimum shrinks the range to minimum: clampCount(7, 1, 0) gives 1.
    return qBound(minimum, value, qMax(minimum, maximum));
}

QString ScreenRules::isolated(const QString &text)
{
    // LEFT-TO-RIGHT ISOLATE … POP DIRECTIONAL ISOLATE.
    return QChar(0x2066) + text + QChar(0x2069);
}

} // namespace tablebee

#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tablebee {

/// The small rules the shared screen pieces follow, kept out of QML so that they are tested:
/// how many columns a width gets, what a count badge says, where a count stepper stops, how a
/// code or an amount keeps its reading order inside a translated sentence.
class ScreenRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The longest texts the record rules take (records/record_rules.h), for the fields'
    // maximumLength: what a field cannot hold, a check need not refuse.
    Q_PROPERTY(int nameLength READ nameLength CONSTANT)
    Q_PROPERTY(int codeLength READ codeLength CONSTANT)
    Q_PROPERTY(int unitLength READ unitLength CONSTANT)
    Q_PROPERTY(int tableLength READ tableLength CONSTANT)
    Q_PROPERTY(int noteLength READ noteLength CONSTANT)
    Q_PROPERTY(int receiptTextLength READ receiptTextLength CONSTANT)
    Q_PROPERTY(int passwordLength READ passwordLength CONSTANT)
    /// The largest count of an order line: where the cart's stepper stops.
    Q_PROPERTY(int maxCount READ maxCount CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static int nameLength();
    [[nodiscard]] static int codeLength();
    [[nodiscard]] static int unitLength();
    [[nodiscard]] static int tableLength();
    [[nodiscard]] static int noteLength();
    [[nodiscard]] static int receiptTextLength();
    [[nodiscard]] static int passwordLength();
    [[nodiscard]] static int maxCount();

    /// The columns for `width`: `columns[i]` when `width` is above `breakpoints[i - 1]` and not
    /// above `breakpoints[i]`; breakpoints ascend and there is one more column count than
    /// breakpoints (a malformed table gives `columns[0]`, or 1). For example breakpoints
    /// [600, 900] with columns [2, 3, 4]: 600 → 2, 601 → 3, 900 → 3, 901 → 4.
    Q_INVOKABLE static int columnsFor(qreal width, const QVariantList &breakpoints, const QVariantList &columns);
    /// A badge's text: "" for none (0 or less), the number up to 99, then "99+".
    Q_INVOKABLE static QString badgeText(int count);
    /// `value` held between `minimum` and `maximum`.
    Q_INVOKABLE static int clampCount(int value, int minimum, int maximum);
    /// `text` set apart from the words around it as left to right: an order number or a "$"
    /// amount inside an Arabic sentence keeps its own order ("$9.50", not "9.50$").
    Q_INVOKABLE static QString isolated(const QString &text);
};

} // namespace tablebee

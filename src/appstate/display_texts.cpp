/*
 * Turns record fields into the texts the screens show: booleans and delivery states map to qtTrId
 * catalogue texts, stored dates are formatted by the default QLocale, and predefined category
 * names are translated while any other name is shown as stored.
 */
#include "display_texts.h"

#include <QDate>
#include <QLocale>

#include <array>
#include <utility>

namespace tablebee::texts {

QString paymentStatus(bool paid)
{
    return paid ? qtTrId("paid") : qtTrId("pending");
}

QString kitchenStatus(bool finished)
{
    return finished ? qtTrId("ready") : qtTrId("cooking");
}

QString date(const QString &dateStr)
{
    // An empty or malformed text gives an invalid QDate, and then the text itself is returned
    // unchanged.
    const QDate d = QDate::fromString(dateStr, QStringLiteral("yyyyMMdd"));
    return d.isValid() ? QLocale().toString(d, QLocale::ShortFormat) : dateStr;
}

QString delivery(const QString &state)
{
    if (state == QLatin1String("sent"))
        return qtTrId("deliverySent");
    if (state == QLatin1String("inKitchen"))
        return qtTrId("deliveryInKitchen");
    if (state == QLatin1String("late"))
        return qtTrId("deliveryLate");
    // Any other state, including the empty one the lookup gives for bills it doesn't know, yields
    // an empty text.
    return {};
}

QString itemsCount(qsizetype lines)
{
    // The line count replaces the lowest-numbered placeholder in the catalogue's text.
    return qtTrId("itemsCount").arg(lines);
}

QString categoryName(const QString &stored)
{
    // QT_TRID_NOOP keeps the ids visible to the catalogue tools.
    static const std::array<std::pair<const char *, const char *>, 9> predefined{{
        {"main", QT_TRID_NOOP("predefinedMain")},
        {"side", QT_TRID_NOOP("predefinedSide")},
        {"meat", QT_TRID_NOOP("predefinedMeat")},
        {"fish", QT_TRID_NOOP("predefinedFish")},
        {"vegetable", QT_TRID_NOOP("predefinedVegetable")},
        {"soup", QT_TRID_NOOP("predefinedSoup")},
        {"alcohol", QT_TRID_NOOP("predefinedAlcohol")},
        {"beverage", QT_TRID_NOOP("predefinedBeverage")},
        {"dessert", QT_TRID_NOOP("predefinedDessert")},
    }};
    // Comparing the lowered name makes the match case-insensitive: "Soup" and "SOUP" both find the
    // "soup" entry. The nine entries are searched in order.
    const QString lower = stored.toLower();
    for (const auto &[word, id] : predefined)
        if (lower == QLatin1String(word))
            return qtTrId(id);
    // A name that isn't predefined comes back exactly as stored, not lowered.
    return stored;
}

QString error(const QString &text)
{
    // The given text fills the catalogue's placeholder.
    return qtTrId("errorOccurred").arg(text);
}

} // namespace tablebee::texts

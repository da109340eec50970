#pragma once

#include "ordered_dish.h"

#include <QList>
#include <QVariantList>

#include <algorithm>

namespace tablebee {
namespace fields {
class RowSource;
}

/// An order as placed by a waiter and settled at the counter: the unit of storage, sync
/// and reporting.
struct Bill {
    Q_GADGET
    Q_PROPERTY(QString orderNumber MEMBER orderNumber)
    Q_PROPERTY(QString staffCode MEMBER staffCode)
    Q_PROPERTY(QString tableNumber MEMBER tableNumber)
    Q_PROPERTY(double billPrice MEMBER billPrice)
    /// "$" text of billPrice.
    Q_PROPERTY(QString billPriceText READ billPriceText)
    /// "" when the bill has no general note.
    Q_PROPERTY(QString generalNote READ generalNoteText)
    /// The lines as OrderedDish values.
    Q_PROPERTY(QVariantList orderedDishes READ orderedDishesList)
    Q_PROPERTY(int lineCount READ lineCount)
    Q_PROPERTY(bool alreadyPaid MEMBER alreadyPaid)
    Q_PROPERTY(bool isCooked MEMBER isCooked)
    Q_PROPERTY(QString dateStr MEMBER dateStr)
    Q_PROPERTY(qint64 createdAt MEMBER createdAt)

public:
    std::optional<qint64> id;
    QString orderNumber;
    QString staffCode;
    QString tableNumber;
    double billPrice = 0.0;
    std::optional<QString> generalNote;
    QList<OrderedDish> orderedDishes;
    bool alreadyPaid = false;
    bool isCooked = false;
    QString dateStr;
    qint64 createdAt = 0;
    /// How many of its lines the kitchen marked ready; 0 when it never did. Lines are only ever
    /// appended, so a bill with more lines than this is open again for the kitchen.
    int cookedLines = 0;

    /// The lines the kitchen has marked ready: a bill stored or received as cooked without a
    /// count (older devices) counts all its lines.
    [[nodiscard]] int cookedLineCount() const
    {
        return isCooked ? std::max(cookedLines, int(orderedDishes.size())) : cookedLines;
    }

    /// Sum of the lines' totals, taken in cents.
    [[nodiscard]] static qint64 totalCentsOf(const QList<OrderedDish> &lines);
    /// totalCentsOf in dollars, as billPrice holds it.
    [[nodiscard]] static double totalOf(const QList<OrderedDish> &lines);

    [[nodiscard]] QString billPriceText() const;
    [[nodiscard]] QString generalNoteText() const { return generalNote.value_or(QString()); }
    [[nodiscard]] QVariantList orderedDishesList() const;
    [[nodiscard]] int lineCount() const { return int(orderedDishes.size()); }

    /// `note` with `added` (trimmed) on a line of its own after it; `note` alone when `added`
    /// is blank, `added` alone when there was no note.
    [[nodiscard]] static std::optional<QString> noteWithAdded(const std::optional<QString> &note,
                                                              const QString &added);
    /// A copy with new lines and total; every other field, id included, is kept.
    [[nodiscard]] Bill copyWith(QList<OrderedDish> lines, double price) const;

    [[nodiscard]] QVariantMap toMap() const;
    [[nodiscard]] static Result<Bill> fromMap(const QVariantMap &row);
    /// The same rules as fromMap, for any row source (the database reads its statement).
    [[nodiscard]] static Result<Bill> fromRow(const fields::RowSource &row);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] static Result<Bill> fromJson(const Json &json);
    [[nodiscard]] QString toString() const;

    /// The JSON text stored in "orderingDishesJsonData".
    [[nodiscard]] static std::string linesToJsonText(const QList<OrderedDish> &lines);
    [[nodiscard]] static Result<QList<OrderedDish>> linesFromJson(const Json &array);
    /// Reads the stored "orderingDishesJsonData" text.
    [[nodiscard]] static Result<QList<OrderedDish>> linesFromJsonText(const QByteArray &utf8);
};

} // namespace tablebee

Q_DECLARE_METATYPE(tablebee::Bill)

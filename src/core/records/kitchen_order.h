#pragma once

#include "bill.h"

namespace tablebee {

/// The kitchen's view of a bill; built from a bill, never stored by itself.
struct KitchenOrder {
    Q_GADGET
    Q_PROPERTY(QString orderNumber MEMBER orderNumber)
    Q_PROPERTY(QString tableNumber MEMBER tableNumber)
    /// The lines as OrderedDish values.
    Q_PROPERTY(QVariantList orderedDishes READ orderedDishesList)
    /// "" when the order has no general note.
    Q_PROPERTY(QString generalNote READ generalNoteText)
    Q_PROPERTY(QString dateStr MEMBER dateStr)
    Q_PROPERTY(qint64 createdAt MEMBER createdAt)
    Q_PROPERTY(bool isFinished MEMBER isFinished)

public:
    QString orderNumber;
    QString tableNumber;
    QList<OrderedDish> orderedDishes;
    std::optional<QString> generalNote;
    QString dateStr;
    qint64 createdAt = 0;
    bool isFinished = false;
    /// How many of the lines the kitchen marked ready before; the lines after them came later.
    int cookedLines = 0;

    /// A line added after the kitchen last marked the order ready.
    [[nodiscard]] bool isLineNew(qsizetype index) const { return cookedLines > 0 && index >= cookedLines; }

    [[nodiscard]] static KitchenOrder fromBill(const Bill &bill);
    [[nodiscard]] QString generalNoteText() const { return generalNote.value_or(QString()); }
    [[nodiscard]] QVariantList orderedDishesList() const;
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
};

} // namespace tablebee

Q_DECLARE_METATYPE(tablebee::KitchenOrder)

#pragma once

#include "notifier.h"

#include "records/ordered_dish.h"

namespace tablebee {

/// The waiter's cart: the lines of the order being taken. Kept in memory only; never stored,
/// never announced.
class CurrentOrderNotifier : public Notifier {
    Q_OBJECT
public:
    using Notifier::Notifier;

    [[nodiscard]] const QList<OrderedDish> &lines() const { return m_lines; }

    /// One more of `dish`: the first line whose dish has the same name (whatever its category)
    /// counts one more, keeping its note and time; otherwise a new line of one is appended.
    void addDish(const Dish &dish);
    /// Sets the count of line `index`; a count of 0 or less removes the line. An index out
    /// of range changes nothing.
    void updateDishCount(qsizetype index, int count);
    /// Removes line `index`; the others keep their order. An index out of range changes nothing.
    void removeDish(qsizetype index);
    void clear();
    /// The sum of the lines' prices, from 0.0 in line order.
    [[nodiscard]] double totalPrice() const;

private:
    QList<OrderedDish> m_lines;
};

} // namespace tablebee

#pragma once

#include "list_models.h"
#include "notifier.h"

#include "records/ordered_dish.h"

namespace tablebee {

/// The waiter's cart: the lines of the order being taken. Kept in memory only; never stored,
/// never announced. Nothing here can fail, so its operations answer at once.
class CurrentOrderNotifier : public Notifier {
    Q_OBJECT
    Q_PROPERTY(tablebee::CartModel *model READ model CONSTANT)
    /// The total in the "$" form.
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
public:
    explicit CurrentOrderNotifier(QObject *parent = nullptr);

    [[nodiscard]] CartModel *model() { return &m_model; }
    [[nodiscard]] const QList<OrderedDish> &lines() const { return m_model.items(); }
    [[nodiscard]] bool isEmpty() const { return m_model.items().isEmpty(); }

    /// One more of `dish`: the line whose dish has the same name and category
    /// counts one more (up to rules::kMaxCount), keeping its note and time; otherwise a new
    /// line of one is appended.
    Q_INVOKABLE void addDish(const tablebee::Dish &dish);
    /// Sets the count of line `index`, at most rules::kMaxCount; a count of 0 or less removes
    /// the line. An index out
    /// of range changes nothing.
    Q_INVOKABLE void updateDishCount(int index, int count);
    /// Removes line `index`; the others keep their order. An index out of range changes nothing.
    Q_INVOKABLE void removeDish(int index);
    Q_INVOKABLE void clear();
    /// The sum of the lines' totals, in cents and in dollars.
    [[nodiscard]] qint64 totalCents() const;
    [[nodiscard]] double totalPrice() const;
    [[nodiscard]] QString totalText() const;

private:
    CartModel m_model;
};

} // namespace tablebee

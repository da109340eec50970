#pragma once

#include "notifier.h"

#include "database/database_service.h"
#include "records/dish.h"

namespace tablebee {

/// The menu: every dish, as the database lists it. Changes are written, the list is
/// reloaded, then the other devices are told.
class DishesNotifier : public Notifier {
    Q_OBJECT
public:
    /// Starts loading at once. `db` and `sender` outlive the notifier.
    DishesNotifier(DatabaseService &db, MessageSender &sender, QObject *parent = nullptr);

    [[nodiscard]] const AsyncState<QList<Dish>> &state() const { return m_state; }

    QCoro::Task<void> loadDishes();
    /// The database's answer; nothing changes and nothing is sent when it is false.
    QCoro::Task<bool> addDish(Dish dish);
    /// As addDish. The message names the dish as it was before, so that devices where it has
    /// another id find it even when it was renamed.
    QCoro::Task<bool> updateDish(Dish dish);
    /// As addDish. The message names the deleted dish by name and category as well as by id:
    /// ids belong to this database.
    QCoro::Task<bool> deleteDish(qint64 id);

private:
    /// The stored dish with `id`, if the listing answers and holds it.
    static QCoro::Task<std::optional<Dish>> storedDish(DatabaseService &db, std::optional<qint64> id);

    DatabaseService &m_db;
    MessageSender &m_sender;
    AsyncState<QList<Dish>> m_state;
};

} // namespace tablebee

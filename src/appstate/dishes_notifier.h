#pragma once

#include "list_models.h"
#include "notifier.h"

#include "database/database_service.h"
#include "records/dish.h"

namespace tablebee {

/// The menu: every dish, as the database lists it (category, then name), without the photos'
/// bytes (`Dish::hasPhoto` and `photoVersion` still tell them; the photo provider reads each
/// one when it is shown). Changes are written, shown, then the other devices are told; a dish
/// written back without bytes keeps its stored photo.
class DishesNotifier : public tablebee::Notifier {
    Q_OBJECT
    Q_PROPERTY(tablebee::DishListModel *model READ model CONSTANT)
public:
    /// Starts loading at once. `db` and `sender` outlive the notifier.
    DishesNotifier(DatabaseService &db, MessageSender &sender, QObject *parent = nullptr);

    [[nodiscard]] DishListModel *model() { return &m_model; }
    [[nodiscard]] const QList<Dish> &items() const { return m_model.items(); }

    /// Reads the menu again and applies it row by row.
    QCoro::Task<void> loadDishes();
    /// The database's answer; nothing changes and nothing is sent when it is false.
    QCoro::Task<bool> addDish(Dish dish);
    /// As addDish. The message names the dish as it was before, so that devices where it has
    /// another id find it even when it was renamed.
    QCoro::Task<bool> updateDish(Dish dish);
    /// As addDish. The message names the deleted dish by name and category as well as by id:
    /// ids belong to this database.
    QCoro::Task<bool> deleteDish(qint64 id);

    // For QML: request ids answered by finished(); a failure shows the catalogue's text.
    Q_INVOKABLE int add(const tablebee::Dish &dish);
    Q_INVOKABLE int update(const tablebee::Dish &dish);
    Q_INVOKABLE int remove(qint64 id);
    /// A dish with nothing set, for an editor to fill.
    Q_INVOKABLE [[nodiscard]] tablebee::Dish blankDish() const { return {}; }

private:
    /// The stored dish with `id`, as the model shows it.
    [[nodiscard]] std::optional<Dish> shownDish(std::optional<qint64> id) const;
    /// shownDish, or the database's dish before the menu has loaded.
    QCoro::Task<std::optional<Dish>> dishBefore(std::optional<qint64> id);

    DatabaseService &m_db;
    MessageSender &m_sender;
    DishListModel m_model;
};

} // namespace tablebee

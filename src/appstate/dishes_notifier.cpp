#include "dishes_notifier.h"

#include "sync/sync_messages.h"

namespace tablebee {

namespace title = sync::title;

DishesNotifier::DishesNotifier(DatabaseService &db, MessageSender &sender, QObject *parent)
    : Notifier(parent), m_db(db), m_sender(sender)
{
    startLoading([this] { loadDishes(); });
}

QCoro::Task<void> DishesNotifier::loadDishes()
{
    return loadInto(m_state, [&db = m_db] { return db.getAllDishes(); });
}

QCoro::Task<std::optional<Dish>> DishesNotifier::storedDish(DatabaseService &db, std::optional<qint64> id)
{
    if (!id)
        co_return std::nullopt;
    auto listing = db.getAllDishes();
    const auto dishes = co_await listing;
    if (dishes)
        for (const auto &d : *dishes)
            if (d.id == id)
                co_return d;
    co_return std::nullopt;
}

QCoro::Task<bool> DishesNotifier::addDish(Dish dish)
{
    return writeReloadAnnounce(
        QPointer(this), m_db.addDish(dish), &DishesNotifier::loadDishes, m_sender,
        {jsonText(dish.toJson()), QLatin1String(title::dishAdded), sync::dishInfo(title::dishAdded, dish)});
}

QCoro::Task<bool> DishesNotifier::updateDish(Dish dish)
{
    QPointer<DishesNotifier> alive(this);
    DatabaseService &db = m_db;
    MessageSender &sender = m_sender;
    auto lookup = storedDish(db, dish.id);
    const std::optional<Dish> before = co_await lookup;
    auto changing = writeReloadAnnounce(
        alive, db.updateDish(dish), &DishesNotifier::loadDishes, sender,
        {jsonText(dish.toJson()), QLatin1String(title::dishUpdated), sync::dishInfo(title::dishUpdated, dish, before)});
    co_return co_await changing;
}

QCoro::Task<bool> DishesNotifier::deleteDish(qint64 id)
{
    QPointer<DishesNotifier> alive(this);
    DatabaseService &db = m_db;
    MessageSender &sender = m_sender;
    auto lookup = storedDish(db, id);
    const std::optional<Dish> before = co_await lookup;
    Json info;
    if (before) {
        info = sync::dishDeletedInfo(*before);
    } else {
        info = Json::object();
        info["action"] = title::dishDeleted;
        info["dishId"] = id;
    }
    auto changing = writeReloadAnnounce(alive, db.deleteDish(id), &DishesNotifier::loadDishes, sender,
                                        {QString::number(id), QLatin1String(title::dishDeleted), std::move(info)});
    co_return co_await changing;
}

} // namespace tablebee

/*
 * Keeps the menu model in step with the database and tells the other devices of each dish change.
 * Each write is checked by rules::checkDish where it carries a dish, then runs through
 * writeUpdateAnnounce with the database call, a model update and a message made of the dish's JSON
 * text, a title and sync info. Adding and updating read the whole menu again through loadDishes,
 * because the stored id comes from the database; deleting removes the one row keyed by the id.
 * updateDish and deleteDish first find the dish as it was, in the model or, before it has loaded,
 * in a fresh database listing, so the message can name it.
 */
#include "dishes_notifier.h"

#include "records/record_rules.h"
#include "refused_write.h"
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
    return refreshInto(m_model, [&db = m_db] { return db.getMenuDishes(); });
}

std::optional<Dish> DishesNotifier::shownDish(std::optional<qint64> id) const
{
    // An empty id, a dish not yet stored, matches no row and gives nullopt.
    if (id)
        for (const auto &d : m_model.items())
            if (d.id == id)
                return d;
    return std::nullopt;
}

// A stored dish's id comes from the database, so adding and changing a dish read the menu
// again (through the diff: only the dish's own row changes); deleting removes its row.
QCoro::Task<bool> DishesNotifier::addDish(Dish dish)
{
    if (auto valid = rules::checkDish(dish); !valid)
        return refusedWrite(QStringLiteral("dish"), valid.error());
    return writeUpdateAnnounce<DishesNotifier>(
        QPointer(this), m_db.addDish(dish), &DishesNotifier::loadDishes, m_sender,
        {jsonText(dish.toJson()), QLatin1String(title::dishAdded), sync::dishInfo(title::dishAdded, dish)});
}

QCoro::Task<std::optional<Dish>> DishesNotifier::dishBefore(std::optional<qint64> id)
{
    if (auto shown = shownDish(id))
        co_return shown;
    if (!id)
        co_return std::nullopt;
    // Not loaded yet: the database knows.
    auto listing = m_db.getMenuDishes();
    const auto dishes = co_await listing;
    if (dishes)
        for (const auto &d : *dishes)
            if (d.id == id)
                co_return d;
    co_return std::nullopt;
}

QCoro::Task<bool> DishesNotifier::updateDish(Dish dish)
{
    // The dish is checked before any lookup, so an invalid dish costs no database read.
    if (auto valid = rules::checkDish(dish); !valid) {
        auto refusing = refusedWrite(QStringLiteral("dish"), valid.error());
        co_return co_await refusing;
    }
    // The notifier may be destroyed while the lookup is awaited: alive lets writeUpdateAnnounce
    // tell, and the references are copied into locals so nothing after the suspension reads
    // through this.
    QPointer<DishesNotifier> alive(this);
    DatabaseService &db = m_db;
    MessageSender &sender = m_sender;
    auto lookup = dishBefore(dish.id);
    // The earlier dish goes into the update message; it is nullopt when the id is empty or
    // unknown.
    const std::optional<Dish> before = co_await lookup;
    auto changing = writeUpdateAnnounce<DishesNotifier>(
        alive, db.updateDish(dish), &DishesNotifier::loadDishes, sender,
        {jsonText(dish.toJson()), QLatin1String(title::dishUpdated), sync::dishInfo(title::dishUpdated, dish, before)});
    co_return co_await changing;
}

QCoro::Task<bool> DishesNotifier::deleteDish(qint64 id)
{
    QPointer<DishesNotifier> alive(this);
    DatabaseService &db = m_db;
    MessageSender &sender = m_sender;
    auto lookup = dishBefore(id);
    const std::optional<Dish> before = co_await lookup;
    Json info;
    // Without the earlier dish the message carries only the action and the local id, which other
    // databases may not share.
    if (before) {
        info = sync::dishDeletedInfo(*before);
    } else {
        info = Json::object();
        info["action"] = title::dishDeleted;
        info["dishId"] = id;
    }
    auto changing = writeUpdateAnnounce<DishesNotifier>(
        alive, db.deleteDish(id),
        [id](DishesNotifier &self) -> QCoro::Task<void> {
            // A stored dish's row key is its id as decimal text (DishListModel::keyOf), so
            // QString::number(id) finds the row; a missing row changes nothing.
            if (const int row = self.m_model.indexOf(QString::number(id)); row >= 0)
                self.m_model.removeAt(row);
            co_return;
        },
        sender, {QString::number(id), QLatin1String(title::dishDeleted), std::move(info)});
    co_return co_await changing;
}

int DishesNotifier::add(const Dish &dish)
{
    return track(addDish(dish), qtTrId("failedToSaveDish"));
}

int DishesNotifier::update(const Dish &dish)
{
    return track(updateDish(dish), qtTrId("failedToSaveDish"));
}

int DishesNotifier::remove(qint64 id)
{
    return track(deleteDish(id), qtTrId("failedToDeleteDish"));
}

} // namespace tablebee

#include "categories_notifier.h"

#include "sync/sync_messages.h"

namespace tablebee {

CategoriesNotifier::CategoriesNotifier(DatabaseService &db, MessageSender &sender, QObject *parent)
    : Notifier(parent), m_db(db), m_sender(sender)
{
    startLoading([this] { loadCategories(); });
}

QCoro::Task<void> CategoriesNotifier::loadCategories()
{
    return loadInto(m_state, [&db = m_db] { return db.getAllCategories(); });
}

// Receivers read the category's name from the body.
QCoro::Task<bool> CategoriesNotifier::addCategory(QString name)
{
    const char *title = sync::title::dishCategoryAdded;
    return writeReloadAnnounce(QPointer(this), m_db.addCategory(name), &CategoriesNotifier::loadCategories, m_sender,
                               {name, QLatin1String(title), sync::categoryInfo(title, name)});
}

QCoro::Task<bool> CategoriesNotifier::deleteCategory(QString name)
{
    const char *title = sync::title::dishCategoryDeleted;
    return writeReloadAnnounce(QPointer(this), m_db.deleteCategory(name), &CategoriesNotifier::loadCategories, m_sender,
                               {name, QLatin1String(title), sync::categoryInfo(title, name)});
}

} // namespace tablebee

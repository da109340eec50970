/*
 * Keeps the category list model in step with the database and tells the other devices of each
 * change. The constructor starts a load that fills the model through refreshInto. addCategory
 * first checks the name against the record rules; both writes then go through writeUpdateAnnounce,
 * which is given the database call, the model change to make on a still-living notifier, the
 * sender and the message. add and remove wrap those tasks for QML through track, with the text to
 * show on failure.
 */
#include "categories_notifier.h"

#include "records/record_rules.h"
#include "refused_write.h"
#include "sync/sync_messages.h"

namespace tablebee {

CategoriesNotifier::CategoriesNotifier(DatabaseService &db, MessageSender &sender, QObject *parent)
    : Notifier(parent), m_db(db), m_sender(sender)
{
    startLoading([this] { loadCategories(); });
}

QCoro::Task<void> CategoriesNotifier::loadCategories()
{
    // Capturing the database by reference holds because the header requires it to outlive the
    // notifier.
    return refreshInto(m_model, [&db = m_db] { return db.getAllCategories(); });
}

// Receivers read the category's name from the body.
QCoro::Task<bool> CategoriesNotifier::addCategory(QString name)
{
    // An invalid name never reaches the database: refusedWrite answers for it, labelled
    // "category", with the rule's error.
    if (auto valid = rules::checkCategoryName(name); !valid)
        return refusedWrite(QStringLiteral("category"), valid.error());
    const char *title = sync::title::dishCategoryAdded;
    return writeUpdateAnnounce<CategoriesNotifier>(
        QPointer(this), m_db.addCategory(name),
        [name](CategoriesNotifier &self) -> QCoro::Task<void> {
            // The less-than comparison places a new name among the ascending names, the order the
            // database lists them in.
            self.m_model.upsert(name, [](const QString &item, const QString &row) { return item < row; });
            co_return;
        },
        m_sender, {name, QLatin1String(title), sync::categoryInfo(title, name)});
}

QCoro::Task<bool> CategoriesNotifier::deleteCategory(QString name)
{
    const char *title = sync::title::dishCategoryDeleted;
    return writeUpdateAnnounce<CategoriesNotifier>(
        QPointer(this), m_db.deleteCategory(name),
        [name](CategoriesNotifier &self) -> QCoro::Task<void> {
            // A name that isn't shown, for instance before the load has finished, gives a negative
            // row, and the model stays as it is.
            if (const int row = self.m_model.indexOf(name); row >= 0)
                self.m_model.removeAt(row);
            co_return;
        },
        m_sender, {name, QLatin1String(title), sync::categoryInfo(title, name)});
}

int CategoriesNotifier::add(const QString &name)
{
    // Any failed add reports the "already exists" text, whatever the database's reason was.
    return track(addCategory(name), qtTrId("categoryAlreadyExists"));
}

int CategoriesNotifier::remove(const QString &name)
{
    return track(deleteCategory(name), qtTrId("deleteFailed"));
}

} // namespace tablebee

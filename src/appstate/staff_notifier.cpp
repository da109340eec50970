/*
 * StaffNotifier keeps the staff list model filled from the database and carries out adds and
 * deletes. Each write goes to the database first; then the model is updated and the change is
 * announced through the MessageSender. Staff the record rules refuse never reach the database and
 * go through refusedWrite instead. The QML entry points add and remove wrap the coroutines with
 * track and a translated failure text.
 */
#include "staff_notifier.h"

#include "appstate_logging.h"
#include "records/record_rules.h"
#include "refused_write.h"
#include "sync/sync_messages.h"
#include "util/password_hash.h"

#include <QtConcurrent/QtConcurrentRun>

namespace tablebee {

StaffNotifier::StaffNotifier(DatabaseService &db, MessageSender &sender, QObject *parent)
    : Notifier(parent), m_db(db), m_sender(sender)
{
    startLoading([this] { loadStaff(); });
}

QCoro::Task<void> StaffNotifier::loadStaff()
{
    return refreshInto(m_model, [&db = m_db] { return db.getAllStaff(); });
}

QCoro::Task<bool> StaffNotifier::addStaff(Staff staff)
{
    // The rules are checked before any database work, so a refused member costs no write and
    // answers false.
    if (auto valid = rules::checkStaff(staff); !valid) {
        auto refusing = refusedWrite(QStringLiteral("staff member"), valid.error());
        co_return co_await refusing;
    }
    // Every co_await can outlive the notifier. The sender reference is taken out beforehand, and
    // the notifier is touched afterwards only through the QPointer, checked each time.
    QPointer<StaffNotifier> alive(this);
    MessageSender &sender = m_sender;
    auto writing = m_db.addStaff(staff);
    if (!co_await writing)
        co_return false;
    std::optional<Staff> stored;
    // If the notifier is gone after the write, no reload happens, and the password is hashed below
    // instead.
    if (alive) {
        auto reloading = alive->loadStaff();
        co_await reloading;
        if (alive)
            if (const int row = alive->m_model.indexOf(staff.staffCode); row >= 0)
                stored = alive->m_model.items().at(row);
    }
    // Without the reloaded row (a failed listing, a discarded notifier) the password is hashed
    // here, off the UI thread: the clear text never travels.
    Staff sent = stored.value_or(staff);
    if (!stored) {
        auto hashing = QtConcurrent::run([clear = staff.password] { return PasswordHash::ensureHashed(clear); });
        sent.password = co_await hashing;
        // An empty hash for a non-empty password means hashing failed. The write already
        // succeeded, so the answer stays true and only the announcement is skipped.
        if (sent.password.isEmpty() && !staff.password.isEmpty()) {
            qCWarning(lcAppState).noquote()
                << "staffAdded not sent for" << staff.staffCode << ": the password could not be hashed";
            co_return true;
        }
    }
    auto sending =
        announce(sender, jsonText(sent.toJson()), QLatin1String(sync::title::staffAdded), sync::staffAddedInfo(sent));
    co_await sending;
    co_return true;
}

QCoro::Task<bool> StaffNotifier::deleteStaff(QString staffCode)
{
    return writeUpdateAnnounce<StaffNotifier>(
        QPointer(this), m_db.deleteStaff(staffCode),
        [staffCode](StaffNotifier &self) -> QCoro::Task<void> {
            // A staff code no longer in the model, for example after a reload, is skipped without
            // error.
            if (const int row = self.m_model.indexOf(staffCode); row >= 0)
                self.m_model.removeAt(row);
            co_return;
        },
        m_sender, {staffCode, QLatin1String(sync::title::staffDeleted), sync::staffDeletedInfo(staffCode)});
}

int StaffNotifier::add(const QString &staffName, const QString &staffCode, const QString &password)
{
    return track(addStaff(Staff{{}, staffName, staffCode, password}), qtTrId("staffCodeExists"));
}

int StaffNotifier::remove(const QString &staffCode)
{
    return track(deleteStaff(staffCode), qtTrId("deleteFailed"));
}

} // namespace tablebee

#include "staff_notifier.h"

#include "appstate_logging.h"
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
    return loadInto(m_state, [&db = m_db] { return db.getAllStaff(); });
}

QCoro::Task<bool> StaffNotifier::addStaff(Staff staff)
{
    QPointer<StaffNotifier> alive(this);
    MessageSender &sender = m_sender;
    auto writing = m_db.addStaff(staff);
    if (!co_await writing)
        co_return false;
    std::optional<Staff> stored;
    if (alive) {
        auto reloading = alive->loadStaff();
        co_await reloading;
        if (alive)
            if (const auto *all = alive->m_state.valueIf())
                for (const auto &s : *all)
                    if (s.staffCode == staff.staffCode)
                        stored = s;
    }
    // Without the reloaded row (a failed listing, a discarded notifier) the password is hashed
    // here, off the UI thread: the clear text never travels.
    Staff sent = stored.value_or(staff);
    if (!stored) {
        auto hashing = QtConcurrent::run([clear = staff.password] { return PasswordHash::ensureHashed(clear); });
        sent.password = co_await hashing;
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
    return writeReloadAnnounce(
        QPointer(this), m_db.deleteStaff(staffCode), &StaffNotifier::loadStaff, m_sender,
        {staffCode, QLatin1String(sync::title::staffDeleted), sync::staffDeletedInfo(staffCode)});
}

} // namespace tablebee

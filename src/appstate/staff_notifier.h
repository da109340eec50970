#pragma once

#include "notifier.h"

#include "database/database_service.h"
#include "records/staff.h"

namespace tablebee {

/// The waiter accounts, as the database lists them.
class StaffNotifier : public Notifier {
    Q_OBJECT
public:
    /// Starts loading at once. `db` and `sender` outlive the notifier.
    StaffNotifier(DatabaseService &db, MessageSender &sender, QObject *parent = nullptr);

    [[nodiscard]] const AsyncState<QList<Staff>> &state() const { return m_state; }

    QCoro::Task<void> loadStaff();
    /// Write, reload, announce; the database's answer. Nothing changes and nothing is sent
    /// when it is false. The message carries the password in its stored (hashed) form,
    /// never as typed.
    QCoro::Task<bool> addStaff(Staff staff);
    QCoro::Task<bool> deleteStaff(QString staffCode);

private:
    DatabaseService &m_db;
    MessageSender &m_sender;
    AsyncState<QList<Staff>> m_state;
};

} // namespace tablebee

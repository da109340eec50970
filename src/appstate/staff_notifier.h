#pragma once

#include "list_models.h"
#include "notifier.h"

#include "database/database_service.h"
#include "records/staff.h"

namespace tablebee {

/// The waiter accounts, by staff code as the database lists them.
class StaffNotifier : public tablebee::Notifier {
    Q_OBJECT
    Q_PROPERTY(tablebee::StaffListModel *model READ model CONSTANT)
public:
    /// Starts loading at once. `db` and `sender` outlive the notifier.
    StaffNotifier(DatabaseService &db, MessageSender &sender, QObject *parent = nullptr);

    [[nodiscard]] StaffListModel *model() { return &m_model; }
    [[nodiscard]] const QList<Staff> &items() const { return m_model.items(); }

    QCoro::Task<void> loadStaff();
    /// Write, show, announce; the database's answer. Nothing changes and nothing is sent
    /// when it is false. The message carries the password in its stored (hashed) form,
    /// never as typed; the list is read again for it (a few rows).
    QCoro::Task<bool> addStaff(Staff staff);
    QCoro::Task<bool> deleteStaff(QString staffCode);

    Q_INVOKABLE int add(const QString &staffName, const QString &staffCode, const QString &password);
    Q_INVOKABLE int remove(const QString &staffCode);

private:
    DatabaseService &m_db;
    MessageSender &m_sender;
    StaffListModel m_model;
};

} // namespace tablebee

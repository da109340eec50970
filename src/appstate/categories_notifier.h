#pragma once

#include "notifier.h"

#include "database/database_service.h"

namespace tablebee {

/// The dish categories by name, as the database lists them.
class CategoriesNotifier : public Notifier {
    Q_OBJECT
public:
    /// Starts loading at once. `db` and `sender` outlive the notifier.
    CategoriesNotifier(DatabaseService &db, MessageSender &sender, QObject *parent = nullptr);

    [[nodiscard]] const AsyncState<QStringList> &state() const { return m_state; }

    QCoro::Task<void> loadCategories();
    /// Write, reload, announce; the database's answer. Nothing changes and nothing is sent
    /// when it is false.
    QCoro::Task<bool> addCategory(QString name);
    QCoro::Task<bool> deleteCategory(QString name);

private:
    DatabaseService &m_db;
    MessageSender &m_sender;
    AsyncState<QStringList> m_state;
};

} // namespace tablebee

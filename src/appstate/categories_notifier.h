#pragma once

#include "list_models.h"
#include "notifier.h"

#include "database/database_service.h"

namespace tablebee {

/// The dish categories by name, in ascending order as the database lists them.
class CategoriesNotifier : public tablebee::Notifier {
    Q_OBJECT
    Q_PROPERTY(tablebee::CategoryListModel *model READ model CONSTANT)
public:
    /// Starts loading at once. `db` and `sender` outlive the notifier.
    CategoriesNotifier(DatabaseService &db, MessageSender &sender, QObject *parent = nullptr);

    [[nodiscard]] CategoryListModel *model() { return &m_model; }
    [[nodiscard]] const QList<QString> &items() const { return m_model.items(); }

    QCoro::Task<void> loadCategories();
    /// Write, show the row, announce; the database's answer. Nothing changes and nothing is
    /// sent when it is false.
    QCoro::Task<bool> addCategory(QString name);
    QCoro::Task<bool> deleteCategory(QString name);

    Q_INVOKABLE int add(const QString &name);
    Q_INVOKABLE int remove(const QString &name);

private:
    DatabaseService &m_db;
    MessageSender &m_sender;
    CategoryListModel m_model;
};

} // namespace tablebee

#pragma once

#include "app_state.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

namespace tablebee {

/// The state behind the category management screen: adding and deleting categories through
/// the category state holder (which tells the other devices), and what to tell the user.
///
/// A name is stored trimmed; names differing in letter case are different categories. A name
/// that is already a category is reported as a duplicate (before storing, or when the
/// database refused it and then lists it); any other failure as a failure.
///
/// Threads: the UI thread. `appState` outlives this object.
class CategoryManagement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tablebee::AppState *appState READ appState WRITE setAppState NOTIFY appStateChanged REQUIRED)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit CategoryManagement(QObject *parent = nullptr);

    [[nodiscard]] AppState *appState() const { return m_state; }
    void setAppState(AppState *state);
    [[nodiscard]] bool busy() const { return m_busy; }

    /// Starts adding `typed` (trimmed): false, and nothing done, when it is blank or an add
    /// runs, or (with finished telling why) longer than rules::kNameLength; then finished.
    Q_INVOKABLE bool add(const QString &typed);
    Q_INVOKABLE void remove(const QString &name);

Q_SIGNALS:
    void appStateChanged();
    void busyChanged();
    /// An add or delete ended; `message` is the toast's text.
    void finished(bool ok, const QString &message);

private:
    QCoro::Task<void> adding(QString name);
    QCoro::Task<void> removing(QString name);
    void setBusy(bool busy);

    QPointer<AppState> m_state;
    bool m_busy = false;
};

/// The state behind the staff management screen, as CategoryManagement for staff members: the
/// name and the code are stored trimmed and must not be blank, the password exactly as typed
/// (it may be empty). A code already in use is reported as a duplicate, any other failure as a
/// failure.
class StaffManagement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tablebee::AppState *appState READ appState WRITE setAppState NOTIFY appStateChanged REQUIRED)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit StaffManagement(QObject *parent = nullptr);

    [[nodiscard]] AppState *appState() const { return m_state; }
    void setAppState(AppState *state);
    [[nodiscard]] bool busy() const { return m_busy; }

    /// False, and nothing done, when the name or the code is blank or an add runs, or (with
    /// finished telling why) a text is longer than the record rules allow.
    Q_INVOKABLE bool add(const QString &name, const QString &code, const QString &password);
    Q_INVOKABLE void remove(const QString &staffCode);
    /// The name of the staff member listed with `staffCode`, or "".
    Q_INVOKABLE [[nodiscard]] QString nameOf(const QString &staffCode) const;

Q_SIGNALS:
    void appStateChanged();
    void busyChanged();
    void finished(bool ok, const QString &message);

private:
    QCoro::Task<void> adding(Staff staff);
    QCoro::Task<void> removing(QString code);
    void setBusy(bool busy);

    QPointer<AppState> m_state;
    bool m_busy = false;
};

} // namespace tablebee

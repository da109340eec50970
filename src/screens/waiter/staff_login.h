#pragma once

#include "app_state.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

namespace tablebee {

/// The state behind one staff login screen: which staff card is chosen and the password
/// check. The staff list itself is `AppState.staff.model`; the typed text and whether it is
/// shown belong to the screen.
///
/// The stored password is a slow salted hash, so the typed text is checked against it on the
/// thread pool, never on the UI thread; `busy` holds meanwhile and further logins wait for it.
/// The text is compared exactly as typed (no trimming). A staff member without a password
/// logs in at once.
///
/// Threads: the UI thread. `appState` must outlive this object; QML sets it once.
class StaffLogin : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tablebee::AppState *appState READ appState WRITE setAppState NOTIFY appStateChanged REQUIRED)
    /// The chosen staff code, "" for none. Stays chosen while that staff member is listed.
    Q_PROPERTY(QString selectedCode READ selectedCode NOTIFY selectionChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY selectionChanged)
    Q_PROPERTY(bool selectedNeedsPassword READ selectedNeedsPassword NOTIFY selectionChanged)
    /// A password is being checked.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit StaffLogin(QObject *parent = nullptr);

    [[nodiscard]] AppState *appState() const { return m_state; }
    void setAppState(AppState *state);

    [[nodiscard]] QString selectedCode() const { return m_selectedCode; }
    [[nodiscard]] bool hasSelection() const { return selected().has_value(); }
    [[nodiscard]] QString selectedName() const;
    [[nodiscard]] bool selectedNeedsPassword() const;
    [[nodiscard]] bool busy() const { return m_busy; }

    /// Chooses the staff card of `staffCode`.
    Q_INVOKABLE void select(const QString &staffCode);
    /// Logs the chosen staff member in with `typed`: loggedIn after the current staff is set,
    /// or wrongPassword. Nothing happens without a choice or while a check runs.
    Q_INVOKABLE void login(const QString &typed);

Q_SIGNALS:
    void appStateChanged();
    void selectionChanged();
    void busyChanged();
    /// The chosen staff member is now the device's current staff.
    void loggedIn();
    /// The typed text is not the chosen staff member's password; choice and text stay.
    void wrongPassword();

private:
    [[nodiscard]] std::optional<Staff> selected() const;
    QCoro::Task<void> check(Staff staff, QString typed);
    void accept(const Staff &staff);
    void setBusy(bool busy);

    QPointer<AppState> m_state;
    QString m_selectedCode;
    bool m_busy = false;
};

} // namespace tablebee

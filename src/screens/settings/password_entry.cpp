/*
 * Drives the administrator password screen: the action it unlocks with that action's title and
 * page, text validation, and the check through the station's AdminGate. The gate's wait and
 * initial-password signals are forwarded as this object's own, so the field message, hint and
 * countdown follow the gate across reopened screens. submit validates the text and stops while
 * busy or waiting. Otherwise it starts the check coroutine, which ends in accepted, in rejected,
 * or in nothing while the gate waits.
 */
#include "password_entry.h"

#include <QPointer>

#include <QCoro/QCoroTask>

namespace tablebee {

PasswordEntry::PasswordEntry(QObject *parent) : QObject(parent) {}

void PasswordEntry::setStation(SettingsStation *station)
{
    if (station == m_station)
        return;
    // Drops every connection from the old gate to this object, so its changes stop reaching this
    // screen.
    if (m_station)
        m_station->gate()->disconnect(this);
    m_station = station;
    if (m_station) {
        AdminGate *gate = m_station->gate();
        connect(gate, &AdminGate::initialPasswordInForceChanged, this, &PasswordEntry::hintChanged);
        connect(gate, &AdminGate::waitChanged, this, &PasswordEntry::waitChanged);
        // The field message shows the countdown, so it changes whenever the wait does.
        connect(gate, &AdminGate::waitChanged, this, &PasswordEntry::fieldErrorChanged);
        // The hint stays empty until the gate learns whether the initial password is in force.
        gate->refreshInitialPassword();
    }
    // All four properties depend on the station, so each is announced even when its value is
    // unchanged.
    Q_EMIT stationChanged();
    Q_EMIT hintChanged();
    Q_EMIT waitChanged();
    Q_EMIT fieldErrorChanged();
}

void PasswordEntry::setAction(int action)
{
    // Integers outside ManageDishes..ManageRestaurantKey, and the current value, are ignored
    // without a signal.
    if (action == int(m_action) || action < int(PasswordAction::ManageDishes) ||
        action > int(PasswordAction::ManageRestaurantKey))
        return;
    m_action = PasswordAction(action);
    Q_EMIT actionChanged();
}

QString PasswordEntry::titleOf(PasswordAction action)
{
    switch (action) {
    case PasswordAction::ManageDishes:
        return qtTrId("manageDishes");
    case PasswordAction::ManageCategories:
        return qtTrId("manageCategories");
    case PasswordAction::ManageStaff:
        return qtTrId("manageStaff");
    case PasswordAction::ChangePassword:
        return qtTrId("changeAdminPassword");
    case PasswordAction::ViewReports:
        return qtTrId("advancedReports");
    case PasswordAction::EditBranding:
        return qtTrId("customBrandingTitle");
    case PasswordAction::BackupDatabase:
        return qtTrId("backupDatabase");
    case PasswordAction::RestoreDatabase:
        return qtTrId("restoreDatabase");
    case PasswordAction::ManageRestaurantKey:
        return qtTrId("restaurantKey");
    }
    // Reached only for a value the switch does not name, and the title is then empty.
    return {};
}

QString PasswordEntry::pageOf(PasswordAction action)
{
    switch (action) {
    case PasswordAction::ManageDishes:
        return QStringLiteral("dishManagement");
    case PasswordAction::ManageCategories:
        return QStringLiteral("categoryManagement");
    case PasswordAction::ManageStaff:
        return QStringLiteral("staffManagement");
    case PasswordAction::ChangePassword:
        return QStringLiteral("changePassword");
    case PasswordAction::ViewReports:
        return QStringLiteral("reports");
    case PasswordAction::EditBranding:
        return QStringLiteral("branding");
    case PasswordAction::BackupDatabase:
    // Backup and restore both open the same page.
    case PasswordAction::RestoreDatabase:
        return QStringLiteral("backup");
    case PasswordAction::ManageRestaurantKey:
        return QStringLiteral("restaurantKey");
    }
    return {};
}

QString PasswordEntry::validate(const QString &text)
{
    if (text.trimmed().isEmpty())
        return qtTrId("pleaseEnterPassword");
    if (text.contains(u' '))
        return qtTrId("passwordCannotContainSpaces");
    return {};
}

QString PasswordEntry::fieldError() const
{
    // While a wait runs, its message with the seconds left (for example 25) replaces any
    // validation message.
    if (const int seconds = waitSeconds(); seconds > 0)
        return qtTrId("tooManyWrongPasswords").arg(seconds);
    return m_validationError;
}

QString PasswordEntry::hint() const
{
    // The hint is empty without a station or once another password is stored.
    if (!m_station || !m_station->gate()->initialPasswordInForce())
        return {};
    return qtTrId("defaultPasswordIs").arg(m_station->gate()->initialPassword());
}

int PasswordEntry::waitSeconds() const
{
    return m_station ? m_station->gate()->waitSeconds() : 0;
}

void PasswordEntry::submit(const QString &text)
{
    if (!m_station || m_busy)
        return;
    setValidationError(validate(text));
    // A waiting gate stops the check here, and the field already shows the countdown.
    if (!m_validationError.isEmpty() || waitSeconds() > 0)
        return;
    (void)check(text.trimmed());
}

QCoro::Task<void> PasswordEntry::check(QString text)
{
    QPointer<PasswordEntry> alive(this);
    setBusy(true);
    auto verifying = m_station->gate()->verify(std::move(text));
    const AdminGate::Verdict verdict = co_await verifying;
    // The screen is gone, so nothing more is touched.
    if (!alive)
        co_return;
    setBusy(false);
    switch (verdict) {
    case AdminGate::Verdict::right:
        Q_EMIT accepted();
        break;
    case AdminGate::Verdict::wrong:
    // A failed check is shown like a wrong password.
    case AdminGate::Verdict::failed:
        Q_EMIT rejected();
        break;
    // Nothing is emitted, because the countdown reaches the field through the forwarded
    // waitChanged.
    case AdminGate::Verdict::waiting:
        break;
    }
}

void PasswordEntry::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void PasswordEntry::setValidationError(const QString &error)
{
    // Avoids an extra signal when the same message repeats.
    if (error == m_validationError)
        return;
    m_validationError = error;
    Q_EMIT fieldErrorChanged();
}

} // namespace tablebee

#pragma once

#include "records/user_role.h"
#include "settings_station.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

namespace tablebee {

/// The state behind one administrator password screen: what it unlocks, the check and its
/// messages. The check runs on the database thread; the slow-down after wrong passwords is the
/// station's gate, which outlives the screen.
///
/// Threads: the UI thread. `station` must outlive this object; QML sets it once.
class PasswordEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tablebee::SettingsStation *station READ station WRITE setStation NOTIFY stationChanged REQUIRED)
    /// What a right password unlocks (a `Roles` password action).
    Q_PROPERTY(int action READ action WRITE setAction NOTIFY actionChanged)
    /// The screen's title for the action.
    Q_PROPERTY(QString title READ title NOTIFY actionChanged)
    /// The page a right password opens in place of the password screen.
    Q_PROPERTY(QString page READ page NOTIFY actionChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    /// The field's message: why the text is not acceptable, or how long the gate still waits.
    Q_PROPERTY(QString fieldError READ fieldError NOTIFY fieldErrorChanged)
    /// The hint naming the initial password, "" once another password is stored.
    Q_PROPERTY(QString hint READ hint NOTIFY hintChanged)
    /// Seconds before the next check may run.
    Q_PROPERTY(int waitSeconds READ waitSeconds NOTIFY waitChanged)

public:
    explicit PasswordEntry(QObject *parent = nullptr);

    [[nodiscard]] SettingsStation *station() const { return m_station; }
    void setStation(SettingsStation *station);
    [[nodiscard]] int action() const { return int(m_action); }
    void setAction(int action);
    [[nodiscard]] QString title() const { return titleOf(m_action); }
    [[nodiscard]] QString page() const { return pageOf(m_action); }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QString fieldError() const;
    [[nodiscard]] QString hint() const;
    [[nodiscard]] int waitSeconds() const;

    /// The title of the password screen for `action` (translated).
    [[nodiscard]] static QString titleOf(PasswordAction action);
    /// The settings page `action` unlocks.
    [[nodiscard]] static QString pageOf(PasswordAction action);
    /// Why `text` cannot be a password (translated), "" when it can: empty or blank, or
    /// holding a space anywhere (it is not trimmed first).
    Q_INVOKABLE static QString validate(const QString &text);

    /// Validates and checks `text`: accepted, rejected (a wrong password: the field empties)
    /// or failed; nothing while a check runs or the gate waits.
    Q_INVOKABLE void submit(const QString &text);

Q_SIGNALS:
    void stationChanged();
    void actionChanged();
    void busyChanged();
    void fieldErrorChanged();
    void hintChanged();
    void waitChanged();
    void accepted();
    void rejected();

private:
    QCoro::Task<void> check(QString text);
    void setBusy(bool busy);
    void setValidationError(const QString &error);

    QPointer<SettingsStation> m_station;
    PasswordAction m_action = PasswordAction::ManageDishes;
    bool m_busy = false;
    QString m_validationError;
};

} // namespace tablebee

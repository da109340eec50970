#pragma once

#include "database/database_service.h"

#include <QObject>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <functional>

namespace tablebee {

/// The administrator password for the whole run: checks and changes it on the database
/// thread, slows guessing down, and knows whether the initial password is still in force.
///
/// After five wrong passwords in a row every further check waits: 30 seconds first, doubling
/// with each further wrong password (at most an hour). The wait belongs to this object, not to
/// a screen, so leaving and reopening the password screen does not end it; a right password
/// ends the series.
///
/// Threads: the UI thread; the checks run on the database thread. `db` outlives this object.
class AdminGate : public QObject {
    Q_OBJECT
    /// Whole seconds left before the next check may run; 0 when none is held back.
    Q_PROPERTY(int waitSeconds READ waitSeconds NOTIFY waitChanged)
    /// The stored password is still the initial one of the settings file.
    Q_PROPERTY(bool initialPasswordInForce READ initialPasswordInForce NOTIFY initialPasswordInForceChanged)
    /// The initial password, for the hint shown while it is in force.
    Q_PROPERTY(QString initialPassword READ initialPassword CONSTANT)

public:
    static constexpr int kFreeTries = 5;
    static constexpr qint64 kFirstWaitMs = 30'000;
    static constexpr qint64 kLongestWaitMs = 3'600'000;

    /// `failed`: the password was right but the new one could not be stored.
    enum class Verdict { right, wrong, waiting, failed };

    AdminGate(DatabaseService &db, QString initialPassword, QObject *parent = nullptr);

    /// The clock of the waits (milliseconds); tests move it by hand.
    void setClock(std::function<qint64()> now);

    [[nodiscard]] int waitSeconds() const;
    [[nodiscard]] bool initialPasswordInForce() const { return m_initialInForce; }
    [[nodiscard]] QString initialPassword() const { return m_initialPassword; }
    [[nodiscard]] int failuresInARow() const { return m_failures; }

    /// Checks `text` unless a wait holds; a wrong one counts towards the wait.
    QCoro::Task<Verdict> verify(QString text);
    /// Replaces the password when `current` is right (a wrong one counts as for verify).
    QCoro::Task<Verdict> change(QString current, QString next);
    /// Finds out (again) whether the initial password is in force: the screens ask when they
    /// open, and after a full sync, which may bring another device's password. Unknown (false)
    /// until first asked.
    Q_INVOKABLE void refreshInitialPassword();
    /// Reads the clock again (the countdown ticks by itself every second).
    Q_INVOKABLE void tick();

Q_SIGNALS:
    void waitChanged();
    void initialPasswordInForceChanged();

private:
    void noteWrong();
    void noteRight();
    [[nodiscard]] qint64 now() const { return m_now(); }
    QCoro::Task<void> checkInitial();

    DatabaseService &m_db;
    QString m_initialPassword;
    std::function<qint64()> m_now;
    int m_failures = 0;
    qint64 m_waitUntil = 0;
    int m_shownSeconds = 0;
    bool m_initialInForce = false;
    QTimer m_ticker;
};

} // namespace tablebee

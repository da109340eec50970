/*
 * Holds the password guess count and the wait deadline for the whole run, and asks the database
 * service to verify or change the password. verify and change first check waitSeconds, then record
 * the outcome through noteWrong or noteRight. Those move the deadline and let tick refresh the
 * countdown, and the one-second timer runs only while a wait is pending.
 */
#include "admin_gate.h"

#include "util/clock.h"

#include <QPointer>

#include <QCoro/QCoroFuture>

#include <algorithm>

namespace tablebee {

AdminGate::AdminGate(DatabaseService &db, QString initialPassword, QObject *parent)
    : QObject(parent), m_db(db), m_initialPassword(std::move(initialPassword)), m_now([] { return clock::nowMs(); })
{
    m_ticker.setInterval(1000);
    connect(&m_ticker, &QTimer::timeout, this, &AdminGate::tick);
}

void AdminGate::setClock(std::function<qint64()> now)
{
    m_now = std::move(now);
    // Reads the new clock at once, so a test that jumps ahead sees the wait end.
    tick();
}

int AdminGate::waitSeconds() const
{
    const qint64 left = m_waitUntil - now();
    // This rounds up: 1,500 ms left gives 2 and 1 ms gives 1, so 0 means a check may run.
    return left > 0 ? int((left + 999) / 1000) : 0;
}

void AdminGate::tick()
{
    const int seconds = waitSeconds();
    if (seconds == 0)
        m_ticker.stop();
    // The signal fires only when the whole-second value changes.
    if (seconds != m_shownSeconds) {
        m_shownSeconds = seconds;
        Q_EMIT waitChanged();
    }
}

void AdminGate::noteWrong()
{
    ++m_failures;
    if (m_failures >= kFreeTries) {
        // The fifth wrong password waits 30 s, the sixth 60 s and the seventh 120 s. From the
        // twelfth on, 30,000 << 7 exceeds an hour and is cut to 3,600,000 ms. The cap of 20 keeps
        // the shift inside qint64.
        const int doublings = std::min(m_failures - kFreeTries, 20);
        const qint64 wait = std::min(kFirstWaitMs << doublings, kLongestWaitMs);
        m_waitUntil = now() + wait;
        m_ticker.start();
    }
    tick();
}

void AdminGate::noteRight()
{
    m_failures = 0;
    m_waitUntil = 0;
    tick();
}

QCoro::Task<AdminGate::Verdict> AdminGate::verify(QString text)
{
    if (waitSeconds() > 0)
        co_return Verdict::waiting;
    QPointer<AdminGate> alive(this);
    auto checking = m_db.verifyAdminPassword(text);
    const bool right = co_await checking;
    // The object is gone, so the answer is dropped without being counted.
    if (!alive)
        co_return Verdict::wrong;
    if (right) {
        noteRight();
        co_return Verdict::right;
    }
    noteWrong();
    co_return Verdict::wrong;
}

QCoro::Task<AdminGate::Verdict> AdminGate::change(QString current, QString next)
{
    if (waitSeconds() > 0)
        co_return Verdict::waiting;
    QPointer<AdminGate> alive(this);
    // The current password first, so that a wrong one counts like any other; then the change,
    // which checks it once more itself.
    auto checking = m_db.verifyAdminPassword(current);
    const bool right = co_await checking;
    if (!alive)
        co_return Verdict::wrong;
    if (!right) {
        noteWrong();
        co_return Verdict::wrong;
    }
    // A right current password ends the series even if storing the new one then fails.
    noteRight();
    auto changing = m_db.changeAdminPassword(current, next);
    const bool stored = co_await changing;
    if (!alive)
        co_return stored ? Verdict::right : Verdict::failed;
    // The stored password has just changed, so the initial one may no longer be in force.
    refreshInitialPassword();
    co_return stored ? Verdict::right : Verdict::failed;
}

void AdminGate::refreshInitialPassword()
{
    (void)checkInitial();
}

QCoro::Task<void> AdminGate::checkInitial()
{
    QPointer<AdminGate> alive(this);
    auto checking = m_db.verifyAdminPassword(m_initialPassword);
    const bool inForce = co_await checking;
    // The signal fires only on a real change, and a first answer of false fires nothing because
    // false is the starting value.
    if (!alive || inForce == m_initialInForce)
        co_return;
    m_initialInForce = inForce;
    Q_EMIT initialPasswordInForceChanged();
}

} // namespace tablebee

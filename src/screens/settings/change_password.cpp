/*
 * Validates the three fields of the change-password form, hands the change to the station's
 * AdminGate and turns its verdict into one signal. submit sets all three field errors at once. It
 * stops on any error or on a running gate wait, and otherwise starts the change coroutine, which
 * keeps busy set until the verdict arrives.
 */
#include "change_password.h"

namespace tablebee {

ChangePassword::ChangePassword(QObject *parent) : QObject(parent) {}

void ChangePassword::setStation(SettingsStation *station)
{
    if (station == m_station)
        return;
    m_station = station;
    Q_EMIT stationChanged();
}

QString ChangePassword::validateCurrent(const QString &text)
{
    // A blank text gets the enter message, while " ab" is not blank but fails on its space.
    if (text.trimmed().isEmpty())
        return qtTrId("pleaseEnterCurrentPassword");
    if (text.contains(u' '))
        return qtTrId("passwordCannotContainSpaces");
    return {};
}

QString ChangePassword::validateNew(const QString &text)
{
    if (text.trimmed().isEmpty())
        return qtTrId("pleaseEnterNewPassword");
    if (text.contains(u' '))
        return qtTrId("passwordCannotContainSpaces");
    // Length counts the untrimmed text: "abc" fails and "abcd" passes.
    if (text.size() < kMinimumLength)
        return qtTrId("passwordMustBeAtLeast4Characters");
    return {};
}

QString ChangePassword::validateConfirmation(const QString &confirmation, const QString &next)
{
    if (confirmation.trimmed().isEmpty())
        return qtTrId("pleaseConfirmNewPassword");
    if (confirmation != next)
        return qtTrId("passwordsDoNotMatch");
    return {};
}

void ChangePassword::submit(const QString &current, const QString &next, const QString &confirmation)
{
    // Ignored while a change runs, so a double tap starts only one change.
    if (!m_station || m_busy)
        return;
    m_currentError = validateCurrent(current);
    m_newError = validateNew(next);
    m_confirmError = validateConfirmation(confirmation, next);
    // This is emitted on every attempt, so a field whose error was cleared updates as well.
    Q_EMIT errorsChanged();
    if (!m_currentError.isEmpty() || !m_newError.isEmpty() || !m_confirmError.isEmpty())
        return;
    // This stops before busy is set and names the seconds left in the message.
    if (const int seconds = m_station->gate()->waitSeconds(); seconds > 0) {
        Q_EMIT failed(qtTrId("tooManyWrongPasswords").arg(seconds));
        return;
    }
    (void)change(current.trimmed(), next.trimmed());
}

QCoro::Task<void> ChangePassword::change(QString current, QString next)
{
    QPointer<ChangePassword> alive(this);
    setBusy(true);
    auto changing = m_station->gate()->change(std::move(current), std::move(next));
    const AdminGate::Verdict verdict = co_await changing;
    // The screen is gone, so busy and the signals are left alone.
    if (!alive)
        co_return;
    setBusy(false);
    switch (verdict) {
    case AdminGate::Verdict::right:
        Q_EMIT changed();
        break;
    case AdminGate::Verdict::wrong:
        Q_EMIT currentIncorrect();
        break;
    // This can happen when a wait began between submit and the gate's own check.
    case AdminGate::Verdict::waiting:
        Q_EMIT failed(qtTrId("tooManyWrongPasswords").arg(m_station->gate()->waitSeconds()));
        break;
    case AdminGate::Verdict::failed:
        Q_EMIT failed(qtTrId("passwordNotChanged"));
        break;
    }
}

void ChangePassword::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

} // namespace tablebee

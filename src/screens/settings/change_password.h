#pragma once

#include "settings_station.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

namespace tablebee {

/// The state behind one change-password screen: the rules of its three fields and the change,
/// which runs on the database thread through the station's gate (a wrong current password
/// counts towards its slow-down like any other).
///
/// Threads: the UI thread. `station` must outlive this object; QML sets it once.
class ChangePassword : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tablebee::SettingsStation *station READ station WRITE setStation NOTIFY stationChanged REQUIRED)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    /// Each field's message after the last attempt, "" when it was acceptable.
    Q_PROPERTY(QString currentError READ currentError NOTIFY errorsChanged)
    Q_PROPERTY(QString newError READ newError NOTIFY errorsChanged)
    Q_PROPERTY(QString confirmError READ confirmError NOTIFY errorsChanged)

public:
    static constexpr int kMinimumLength = 4;

    explicit ChangePassword(QObject *parent = nullptr);

    [[nodiscard]] SettingsStation *station() const { return m_station; }
    void setStation(SettingsStation *station);
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QString currentError() const { return m_currentError; }
    [[nodiscard]] QString newError() const { return m_newError; }
    [[nodiscard]] QString confirmError() const { return m_confirmError; }

    /// The rules, first failing one wins; "" when acceptable. Texts are not trimmed first.
    Q_INVOKABLE static QString validateCurrent(const QString &text);
    Q_INVOKABLE static QString validateNew(const QString &text);
    Q_INVOKABLE static QString validateConfirmation(const QString &confirmation, const QString &next);

    /// Validates the three fields and, when all are acceptable, changes the password:
    /// changed, currentIncorrect, or failed with the message to show.
    Q_INVOKABLE void submit(const QString &current, const QString &next, const QString &confirmation);

Q_SIGNALS:
    void stationChanged();
    void busyChanged();
    void errorsChanged();
    void changed();
    void currentIncorrect();
    void failed(const QString &message);

private:
    QCoro::Task<void> change(QString current, QString next);
    void setBusy(bool busy);

    QPointer<SettingsStation> m_station;
    bool m_busy = false;
    QString m_currentError;
    QString m_newError;
    QString m_confirmError;
};

} // namespace tablebee

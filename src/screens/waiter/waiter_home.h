#pragma once

#include "app_state.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tablebee {

/// The state behind the waiter's home: the restaurant and the waiter its title names, and
/// leaving the station. The tabs' own state lives in the state layer (the cart, the bills),
/// which the router keeps current with other devices' changes.
///
/// Threads: the UI thread. `appState` must outlive this object; QML sets it once.
class WaiterHome : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tablebee::AppState *appState READ appState WRITE setAppState NOTIFY appStateChanged REQUIRED)
    /// This device's restaurant name ("My Restaurant" until one is set).
    Q_PROPERTY(QString restaurantName READ restaurantName NOTIFY restaurantNameChanged)
    /// The logged-in waiter's name, "" for none.
    Q_PROPERTY(QString staffName READ staffName NOTIFY staffNameChanged)

public:
    explicit WaiterHome(QObject *parent = nullptr);

    [[nodiscard]] AppState *appState() const { return m_state; }
    void setAppState(AppState *state);
    [[nodiscard]] QString restaurantName() const;
    [[nodiscard]] QString staffName() const;

    /// Leaves the station: nobody is logged in any more and the cart is empty. The screen
    /// then goes back to the role selection.
    Q_INVOKABLE void leave();

    /// The file of a menu screen ("AllDishesScreen.qml") of the module Tablebee.Menu, or ""
    /// while this build has no such screen (its tab then stays empty).
    Q_INVOKABLE static QString menuScreen(const QString &file);

Q_SIGNALS:
    void appStateChanged();
    void restaurantNameChanged();
    void staffNameChanged();

private:
    QPointer<AppState> m_state;
};

} // namespace tablebee

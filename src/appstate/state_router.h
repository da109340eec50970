#pragma once

#include "app_state.h"
#include "sync/sync_events.h"

#include <QObject>

namespace tablebee {

/// The one route from the sync service's changes to the state holders. Made once by a
/// program's composition root (the app and the device program alike) and connected for the
/// whole run; screens install nothing. The station the device works as
/// (`AppState::currentRole`) decides what a change does beyond the shared lists.
///
/// Threads: the UI thread. `events` and `state` outlive the router.
class StateRouter : public QObject {
    Q_OBJECT
public:
    StateRouter(SyncEvents &events, AppState &state, QObject *parent = nullptr);

private:
    void onOrderMade(const Bill &bill);
    void onOrderChanged(const Bill &bill);
    void onCheckout(const QString &orderNumber);
    void onBillPaid(const QString &orderNumber);

    AppState &m_state;
};

} // namespace tablebee

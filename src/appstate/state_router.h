#pragma once

#include "app_state.h"
#include "sync/sync_events.h"

#include <QObject>

namespace tablebee {

/// The one route from the sync service's changes to the state holders. Made once by a
/// program's composition root (the app and the device program alike) and connected for the
/// whole run; screens install nothing.
///
/// Every change updates the holders in use in place, row by row (never a reset):
///
/// | change              | bills (in use)        | kitchen board                                  | others            |
/// |---------------------|-----------------------|------------------------------------------------|-------------------|
/// | orderMade           | the bill's row added  | cook: the order appended                       |                   |
/// | orderChanged        | the bill's row changed| cook: the order's row changed (if on the board)|                   |
/// | checkout            | the row as stored     | cook: the order as stored (finished, or open   |                   |
/// |                     |                       | again with a line added after the ready)       |                   |
/// | billPaid            | the row shows paid    | (a paid order stays until the board reloads)   |                   |
/// | deliveryChanged     | the row's delivery    |                                                |                   |
/// |                     | roles read again      |                                                |                   |
/// | billsChanged        | read again, diffed    | read again, diffed                             |                   |
/// | dishes/categories/staff/brandingChanged | |                                            | that list read again, diffed |
/// | syncCompleted(true) | every shared list in use read again, diffed                                        |||
/// | syncCompleted(false), syncRequested | nothing                                                            |||
///
/// The station the device works as (`AppState::currentRole`) decides what the three order
/// signals do to the kitchen board: waiters, the counter, the settings and a device without
/// a role leave it alone (it is read again only by billsChanged and a merged full sync).
/// A holder never used is left alone too: its first use reads the database; except that
/// the kitchen hears new orders even before its board was first shown.
///
/// Threads: the UI thread. `events` and `state` outlive the router.
class StateRouter : public QObject {
    Q_OBJECT
public:
    StateRouter(SyncEvents &events, AppState &state, QObject *parent = nullptr);

private:
    void onOrderMade(const Bill &bill);
    void onOrderChanged(const Bill &bill);
    void onCheckout(const QString &orderNumber, const std::optional<Bill> &stored);
    void onBillPaid(const QString &orderNumber);
    void onBillsChanged();
    [[nodiscard]] bool isKitchen() const { return m_state.currentRole() == UserRole::cook; }

    AppState &m_state;
};

} // namespace tablebee

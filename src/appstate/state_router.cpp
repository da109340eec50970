/*
 * StateRouter connects each SyncEvents signal to the AppState holders. Order, checkout, payment
 * and delivery events update the bills list and, on a cook device, the kitchen board in place.
 * List-level changes invalidate the matching holder so that it is read again. Holders are reached
 * through the IfMade accessors, so one not made yet is left for its first use, except the kitchen
 * orders for made and changed orders.
 */
#include "state_router.h"

namespace tablebee {

StateRouter::StateRouter(SyncEvents &events, AppState &state, QObject *parent) : QObject(parent), m_state(state)
{
    connect(&events, &SyncEvents::orderMade, this, &StateRouter::onOrderMade);
    connect(&events, &SyncEvents::orderChanged, this, &StateRouter::onOrderChanged);
    connect(&events, &SyncEvents::checkout, this, &StateRouter::onCheckout);
    connect(&events, &SyncEvents::billPaid, this, &StateRouter::onBillPaid);
    connect(&events, &SyncEvents::billsChanged, this, &StateRouter::onBillsChanged);
    // The router is the context object, so this lambda connection ends when the router is
    // destroyed.
    connect(&events, &SyncEvents::deliveryChanged, this, [this](const QString &orderNumber) {
        if (BillsNotifier *bills = m_state.billsIfMade())
            bills->showDelivery(orderNumber);
    });
    // These signals go straight to AppState slots, with no routing of their own.
    connect(&events, &SyncEvents::dishesChanged, &m_state, &AppState::invalidateDishes);
    connect(&events, &SyncEvents::categoriesChanged, &m_state, &AppState::invalidateCategories);
    connect(&events, &SyncEvents::staffChanged, &m_state, &AppState::invalidateStaff);
    connect(&events, &SyncEvents::brandingChanged, &m_state, &AppState::invalidateBrandingSettings);
    connect(&events, &SyncEvents::syncCompleted, &m_state, &AppState::syncCompleted);
}

void StateRouter::onOrderMade(const Bill &bill)
{
    if (BillsNotifier *bills = m_state.billsIfMade())
        bills->showBill(bill);
    // The kitchen hears new orders whether or not its board was shown yet.
    if (isKitchen())
        m_state.kitchenOrders().addOrder(KitchenOrder::fromBill(bill));
}

void StateRouter::onOrderChanged(const Bill &bill)
{
    if (BillsNotifier *bills = m_state.billsIfMade())
        bills->showBill(bill);
    // This goes through kitchenOrders() rather than kitchenOrdersIfMade(), as onOrderMade does.
    if (isKitchen())
        m_state.kitchenOrders().updateOrder(KitchenOrder::fromBill(bill));
}

void StateRouter::onCheckout(const QString &orderNumber, const std::optional<Bill> &stored)
{
    // Shown as stored: the kitchen's ready may cover fewer lines than the bill holds here.
    if (!stored) {
        // Not stored here (or unreadable): a row the list holds shows what was heard.
        if (BillsNotifier *bills = m_state.billsIfMade())
            bills->showCooked(orderNumber);
        // Only a board already made is told; a finished order does not create it.
        if (isKitchen())
            if (KitchenOrdersNotifier *board = m_state.kitchenOrdersIfMade())
                board->showFinished(orderNumber);
        return;
    }
    if (BillsNotifier *bills = m_state.billsIfMade())
        bills->showBill(*stored);
    if (isKitchen())
        if (KitchenOrdersNotifier *board = m_state.kitchenOrdersIfMade())
            board->updateOrder(KitchenOrder::fromBill(*stored));
}

void StateRouter::onBillPaid(const QString &orderNumber)
{
    if (BillsNotifier *bills = m_state.billsIfMade())
        bills->showPaid(orderNumber);
}

void StateRouter::onBillsChanged()
{
    // The kitchen board is built from bills (KitchenOrder::fromBill), so one billsChanged
    // invalidates both lists.
    m_state.invalidateBills();
    m_state.invalidateKitchenOrders();
}

} // namespace tablebee

#include "state_router.h"

namespace tablebee {

StateRouter::StateRouter(SyncEvents &events, AppState &state, QObject *parent) : QObject(parent), m_state(state)
{
    connect(&events, &SyncEvents::orderMade, this, &StateRouter::onOrderMade);
    connect(&events, &SyncEvents::orderChanged, this, &StateRouter::onOrderChanged);
    connect(&events, &SyncEvents::checkout, this, &StateRouter::onCheckout);
    connect(&events, &SyncEvents::billPaid, this, &StateRouter::onBillPaid);
    connect(&events, &SyncEvents::billsChanged, &m_state, &AppState::invalidateBills);
    connect(&events, &SyncEvents::dishesChanged, &m_state, &AppState::invalidateDishes);
    connect(&events, &SyncEvents::categoriesChanged, &m_state, &AppState::invalidateCategories);
    connect(&events, &SyncEvents::staffChanged, &m_state, &AppState::invalidateStaff);
    connect(&events, &SyncEvents::brandingChanged, &m_state, &AppState::invalidateBrandingSettings);
    connect(&events, &SyncEvents::syncCompleted, &m_state, &AppState::syncCompleted);
}

void StateRouter::onOrderMade(const Bill &bill)
{
    m_state.invalidateBills();
    if (m_state.currentRole() == UserRole::cook)
        m_state.kitchenOrders().addOrder(KitchenOrder::fromBill(bill));
}

void StateRouter::onOrderChanged(const Bill &bill)
{
    m_state.invalidateBills();
    if (m_state.currentRole() == UserRole::cook)
        m_state.kitchenOrders().updateOrder(KitchenOrder::fromBill(bill));
}

void StateRouter::onCheckout(const QString &)
{
    m_state.invalidateBills();
}

void StateRouter::onBillPaid(const QString &)
{
    m_state.invalidateBills();
}

} // namespace tablebee

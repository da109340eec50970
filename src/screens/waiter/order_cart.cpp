#include "order_cart.h"

namespace tablebee {

OrderCart::OrderCart(QObject *parent) : QObject(parent) {}

OrderCart::~OrderCart()
{
    if (!m_placement || !waiting())
        return;
    if (m_asked) {
        m_placement->cancelChoice();
        return;
    }
    // Still looking up the table's open bills: should it come to a choice, nobody is left to
    // make it. The guard answers it, and goes with the send's end either way.
    OrderPlacement *placement = m_placement;
    auto *guard = new QObject(placement);
    connect(placement, &OrderPlacement::choiceNeeded, guard, [placement, guard] {
        guard->deleteLater();
        placement->cancelChoice();
    });
    connect(placement, &OrderPlacement::finished, guard, &QObject::deleteLater);
}

void OrderCart::setPlacement(OrderPlacement *placement)
{
    if (placement == m_placement)
        return;
    if (m_placement)
        m_placement->disconnect(this);
    m_placement = placement;
    if (m_placement) {
        connect(m_placement, &OrderPlacement::choiceNeeded, this, &OrderCart::onChoiceNeeded);
        connect(m_placement, &OrderPlacement::finished, this, &OrderCart::onFinished);
    }
    Q_EMIT placementChanged();
}

void OrderCart::send(const QString &tableNumber, const QString &generalNote)
{
    if (!m_placement || waiting() || m_placement->busy())
        return;
    // The request id is known only once send() returns: until then, a choice asked for is
    // this screen's (the placement runs one send at a time).
    m_request = -1;
    const int request = m_placement->send(tableNumber, generalNote);
    m_request = 0;
    setRequest(request);
}

void OrderCart::onChoiceNeeded(const QVariantList &openBills)
{
    if (!waiting())
        return;
    m_asked = true;
    Q_EMIT choiceNeeded(openBills);
}

bool OrderCart::takeChoice()
{
    if (!m_placement || !m_asked)
        return false;
    m_asked = false;
    return true;
}

void OrderCart::chooseBill(const QString &orderNumber)
{
    if (takeChoice())
        m_placement->chooseBill(orderNumber);
}

void OrderCart::chooseNewOrder()
{
    if (takeChoice())
        m_placement->chooseNewOrder();
}

void OrderCart::cancelChoice()
{
    if (takeChoice())
        m_placement->cancelChoice();
}

void OrderCart::onFinished(int requestId, bool ok)
{
    if (requestId != m_request)
        return;
    m_asked = false;
    setRequest(0);
    if (ok)
        Q_EMIT succeeded(m_placement->outcome().message);
}

void OrderCart::setRequest(int request)
{
    const bool was = waiting();
    m_request = request;
    if (was != waiting())
        Q_EMIT waitingChanged();
}

} // namespace tablebee

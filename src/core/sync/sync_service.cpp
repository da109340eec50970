#include "sync_service.h"

#include "util/logging.h"

namespace tablebee {

SyncService::SyncService(DatabaseService &db, SyncServiceOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_outbound(m_connection, m_options)
    , m_membership(m_connection, m_options)
    , m_fullSync(db, m_outbound, m_membership, m_connection, m_events, m_options)
    , m_delivery(
          m_outbound, m_events, m_options, [this] { return m_membership.currentRole(); },
          [this] { return m_membership.connectedPeers(); })
    , m_catchUp(db, m_outbound, m_connection, m_events, m_options)
    , m_inbound(db, m_fullSync, m_catchUp, m_delivery, m_events, m_options)
    , m_deviceIdGuard(db)
{
    m_catchUp.setRole([this] { return m_membership.currentRole(); });
    m_catchUp.setBillsComing([this] { return m_fullSync.bringingData(); });
    m_catchUp.setAnswering([this](const QString &peerId) { return m_fullSync.answeringInPartsTo(peerId); });
    // The comparison left during a full sync follows its end.
    connect(&m_events, &SyncEvents::syncCompleted, &m_catchUp, [this] { m_catchUp.soon(); });
    connect(&m_fullSync, &FullSync::answeringInParts, &m_catchUp, &CatchUp::stopSendingTo);
    connect(&m_catchUp, &CatchUp::peerRole, &m_delivery, &Delivery::notePeerRole);
    connect(&m_catchUp, &CatchUp::peerHoldsDays, &m_delivery, &Delivery::notePeerHolds);
    connect(&m_catchUp, &CatchUp::billStored, &m_delivery, &Delivery::noteStored);
    connect(&m_inbound, &InboundDispatch::billStored, &m_delivery, &Delivery::noteStored);
    // Bills of this device's id that it did not number: it takes a new id.
    connect(&m_catchUp, &CatchUp::billStored, &m_deviceIdGuard, &DeviceIdGuard::noteReceived);
    connect(&m_inbound, &InboundDispatch::billStored, &m_deviceIdGuard, &DeviceIdGuard::noteReceived);
    connect(&m_events, &SyncEvents::syncCompleted, &m_deviceIdGuard, [this](bool merged) {
        if (merged)
            m_deviceIdGuard.checkStored();
    });
    m_membership.setMessagesDelegate(&m_inbound);
    // Back in the room: what waited goes out. A device arrived: what it may have missed goes
    // again. Direct connections: both run inside the membership's report, as one step.
    connect(&m_membership, &RoomMembership::clientMade, &m_outbound, &OutboundQueue::setClient);
    connect(&m_membership, &RoomMembership::joined, &m_outbound, [this] {
        if (!m_outbound.messages().empty())
            m_outbound.flush();
    });
    connect(&m_membership, &RoomMembership::peerArrived, &m_outbound, [this] {
        if (m_outbound.hasRecent())
            m_outbound.resendRecent();
    });
    // In the room again, another device arrived, or a received change could not be stored:
    // the devices compare what they hold.
    connect(&m_membership, &RoomMembership::joined, &m_catchUp, &CatchUp::soon);
    // Back in the room under a new name: the answers to the open request went to the old one.
    connect(&m_membership, &RoomMembership::joined, &m_fullSync, [this] {
        if (m_fullSync.bringingData()) {
            qCInfo(lcSync) << "full sync: asked again after joining the room anew";
            m_fullSync.request();
        }
    });
    connect(&m_membership, &RoomMembership::peerArrived, &m_catchUp, &CatchUp::soon);
    connect(&m_inbound, &InboundDispatch::storeFailed, &m_catchUp, &CatchUp::soon);
    // The summary carries the role: a station chosen while in the room is known at once (a
    // kitchen is acknowledged as one, a waiter's orders are expected to be acknowledged).
    connect(&m_membership, &RoomMembership::roleChanged, &m_catchUp, &CatchUp::soon);

    connect(&m_membership, &RoomMembership::joinFinished, this, &SyncService::joinFinished);
    connect(&m_outbound, &OutboundQueue::queueLengthChanged, this, &SyncService::queueLengthChanged);
    connect(&m_outbound, &OutboundQueue::messageSent, this, &SyncService::messageSent);
    connect(&m_outbound, &OutboundQueue::messageRefused, this, &SyncService::messageRefused);
    connect(&m_inbound, &InboundDispatch::messageHandled, this, &SyncService::messageHandled);
    connect(&m_inbound, &InboundDispatch::messageDropped, this, &SyncService::messageDropped);
}

void SyncService::setOrderNumbers(OrderNumberGenerator *numbers)
{
    m_deviceIdGuard.setOrderNumbers(numbers);
    if (numbers)
        QMetaObject::invokeMethod(&m_deviceIdGuard, [this] { m_deviceIdGuard.checkStored(); }, Qt::QueuedConnection);
}

SyncService::~SyncService()
{
    // The parts go in reverse order; the room client must not reach the dispatch meanwhile.
    m_membership.setMessagesDelegate(nullptr);
}

QCoro::Task<void> SyncService::sendMessage(QString body, QString title, Json userInfo)
{
    // An order or a change of this device's own: the kitchen is expected to acknowledge it.
    if (title == QLatin1String(sync::title::orderMade) || title == QLatin1String(sync::title::orderChanged))
        if (auto bill = userInfo.is_object() && userInfo.contains("bill") ? Bill::fromJson(userInfo["bill"])
                                                                          : Result<Bill>(fail(QString()));
            bill)
            m_delivery.noteSent(*bill);
    return m_outbound.sendMessage(std::move(body), std::move(title), std::move(userInfo));
}

} // namespace tablebee

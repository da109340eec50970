#pragma once

#include "database/database_service.h"
#include "hive_protocols.h"
#include "records/user_role.h"
#include "sync_messages.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tablebee {

struct HiveServiceOptions {
    /// The sync pass phrase every device of the restaurant shares.
    QString passPhrase = QStringLiteral("Wexo");
    /// Received cipher texts above this size are dropped before deciphering.
    /// A full-sync answer carries every photo twice Base64-coded and every bill: 200 dishes with
    /// 150 KB photos and 20,000 bills make about 90 MB of cipher text.
    qsizetype maxCipherTextBytes = 128 * 1024 * 1024;
    /// How long a full-sync request collects answers.
    std::chrono::milliseconds syncCollectionTime{5000};
};

/// The messaging service: announces local changes to the other devices of the room, applies
/// theirs to the local database, and runs the full data sync.
///
/// Threads: lives on the UI thread. Deciphering and JSON decoding run on the thread pool,
/// database steps on the database thread; handlers resume on the UI thread and run their
/// callbacks there. Messages reach their handlers in the order they arrived, and each
/// handler's first database step is queued when it starts, so the database sees them in
/// that order too.
/// The connection side (joining the room, peers, reconnection, the persisted queue) drives
/// setConnected() and the peer list.
class HiveService : public QObject, public HiveMessagesDelegate {
    Q_OBJECT
public:
    HiveService(DatabaseService &db, HiveServiceOptions options, QObject *parent = nullptr);
    ~HiveService() override;

    /// The client messages are handed to; none while there is no connection object.
    void setClient(HiveClient *client) { m_client = client; }

    [[nodiscard]] bool isConnected() const { return m_connected; }
    void setConnected(bool connected) { m_connected = connected; }
    [[nodiscard]] const QStringList &connectedPeers() const { return m_peers; }
    void setConnectedPeers(QStringList peers) { m_peers = std::move(peers); }
    [[nodiscard]] std::optional<UserRole> currentRole() const { return m_role; }
    void setCurrentRole(std::optional<UserRole> role) { m_role = role; }

    /// Builds the envelope, enciphers it off the UI thread and hands it to the client; queues
    /// it instead when not connected or when a step fails. Never fails towards the caller.
    QCoro::Task<void> sendMessage(QString body, QString title, Json userInfo);

    /// Messages kept while they could not be sent, oldest first: {"title", "body", "userInfo",
    /// "targetPeerId": null, "timestamp"}.
    [[nodiscard]] const std::vector<Json> &messageQueue() const { return m_queue; }

    /// Asks every device of the room for its data; false when not connected or alone.
    QCoro::Task<bool> requestSync();
    [[nodiscard]] bool isWaitingForSync() const { return m_waitingForSync; }

    // HiveMessagesDelegate
    void onServerMessageReceived(Json payload, const QString &peerId) override;
    void onP2PMessageReceived(Json payload, const QString &peerId) override;

    // Callback slots: one function each; the last screen to install wins and clears it when
    // it closes. An empty slot is skipped.
    std::function<void(const Bill &)> onOrderMade;
    std::function<void(const Bill &)> onOrderChanged;
    std::function<void()> onCheckout;
    std::function<void()> onWaiterUpdate;
    std::function<void()> onDishesChanged;
    std::function<void()> onCategoriesChanged;
    std::function<void()> onStaffChanged;
    std::function<void()> onBillsChanged;
    std::function<void()> onBrandingChanged;
    std::function<void()> onSyncRequested;
    std::function<void(bool)> onSyncCompleted;

Q_SIGNALS:
    /// A received message was handled to its end (whatever it changed); for diagnostics and tests.
    void messageHandled(const QString &title);
    /// A received message was dropped before any handler ran; `reason` says why.
    void messageDropped(const QString &reason);
    /// A message was handed to the client (`sent`) or queued.
    void messageSent(const QString &title, bool sent);

private:
    void receive(Json payload, const QString &peerId);
    void dispatch(sync::Message message);
    void queue(const QString &title, const QString &body, const Json &userInfo);

    QCoro::Task<void> handleOrderMade(sync::Message m);
    QCoro::Task<void> handleOrderChanged(sync::Message m);
    QCoro::Task<void> handleCheckout(sync::Message m);
    QCoro::Task<void> handleBillAlreadyPaid(sync::Message m);
    QCoro::Task<void> handleDish(sync::Message m);
    QCoro::Task<void> handleDishDeleted(sync::Message m);
    QCoro::Task<void> handleCategory(sync::Message m);
    QCoro::Task<void> handleStaff(sync::Message m);
    QCoro::Task<void> handleBranding(sync::Message m);
    QCoro::Task<void> answerSyncRequest();
    void collectSyncAnswer(sync::Message m);
    QCoro::Task<void> processSyncBuffer();

    static void raise(const std::function<void()> &callback)
    {
        if (callback)
            callback();
    }

    DatabaseService &m_db;
    HiveServiceOptions m_options;
    HiveClient *m_client = nullptr;
    bool m_connected = false;
    QStringList m_peers;
    std::optional<UserRole> m_role;
    std::vector<Json> m_queue;

    // Received messages being deciphered, handed on in order of arrival.
    struct Decoded {
        std::shared_ptr<Result<sync::Message>> result;
        std::function<void(const QString &)> drop;
    };
    quint64 m_nextArrival = 0;
    quint64 m_nextDispatch = 0;
    std::map<quint64, Decoded> m_decoded;

    // Full sync
    bool m_waitingForSync = false;
    bool m_processing = false;
    std::vector<Json> m_syncBuffer;
    qsizetype m_expectedAnswers = 0;
    QTimer m_syncTimer;
};

} // namespace tablebee

#pragma once

#include "database/database_service.h"
#include "hive_protocols.h"
#include "preferences/key_value_store.h"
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
    /// Reconnection: the first delay, doubled after every failed attempt up to the largest;
    /// each delay varies by up to a fifth either way so that devices do not retry in step.
    std::chrono::milliseconds reconnectDelay{3000};
    std::chrono::milliseconds reconnectMaxDelay{60000};
    /// Messages handed over while other devices may have been away (flushed from the queue,
    /// or sent with no other device in the room) are sent again, for this long, whenever a
    /// device arrives in the room; receivers take a repeat as no change.
    std::chrono::milliseconds resendWindow{10 * 60 * 1000};
};

/// Makes the room client when the service is initialised.
using HiveRoomClientFactory = std::function<std::unique_ptr<HiveRoomClient>()>;

/// The messaging service: announces local changes to the other devices of the room, applies
/// theirs to the local database, and runs the full data sync.
///
/// Threads: lives on the UI thread. Deciphering and JSON decoding run on the thread pool,
/// database steps on the database thread; handlers resume on the UI thread and run their
/// callbacks there. Messages reach their handlers in the order they arrived, and each
/// handler's first database step is queued when it starts, so the database sees them in
/// that order too.
///
/// The connection side: the service owns the room client (made by initialize()), is its three
/// delegates, joins one room at a time, keeps the list of the other devices, reconnects after
/// a loss with a growing delay for as long as it takes, and keeps the messages it could not
/// send in a queue that is stored after every change and flushed in order once the device is
/// in its room again.
class HiveService : public QObject,
                    public MessageSender,
                    public HiveMessagesDelegate,
                    public HiveLifecycleDelegate,
                    public HiveRemotePeerDelegate {
    Q_OBJECT
public:
    HiveService(DatabaseService &db, HiveServiceOptions options, QObject *parent = nullptr);
    ~HiveService() override;

    /// Where the room client comes from; set before initialize().
    void setRoomClientFactory(HiveRoomClientFactory factory) { m_factory = std::move(factory); }
    /// Where the offline queue is kept ("hive_message_queue"); the entries stored there are
    /// loaded at once, ahead of anything queued since. Not owned.
    void setQueueStore(KeyValueStore *store);

    /// The client messages are handed to; none while there is no connection object.
    /// initialize() sets it to the room client.
    void setClient(HiveClient *client) { m_client = client; }

    /// Makes the room client and becomes its delegates; idempotent.
    QCoro::Task<Result<Done>> initialize();
    [[nodiscard]] bool isInitialized() const { return m_roomClient != nullptr; }
    /// Joins `roomName` announcing `role`; completes when the room is joined. While a join is
    /// running, a second call waits for it and gets its result; a pending reconnection
    /// attempt is started at once as this join.
    QCoro::Task<Result<Done>> connectToRoom(QString roomName, std::optional<UserRole> role);
    /// Leaves the room for good (program end): no reconnection follows.
    QCoro::Task<void> shutdown();

    [[nodiscard]] bool isConnected() const { return m_connected; }
    void setConnected(bool connected);
    [[nodiscard]] bool isJoining() const { return m_joining; }
    [[nodiscard]] bool isReconnecting() const { return m_reconnecting; }
    [[nodiscard]] int reconnectAttempts() const { return m_reconnectAttempts; }
    /// The delay before the next attempt when one is scheduled.
    [[nodiscard]] std::chrono::milliseconds pendingReconnectDelay() const { return m_lastReconnectDelay; }
    [[nodiscard]] const QString &roomName() const { return m_roomName; }
    [[nodiscard]] const QStringList &connectedPeers() const { return m_peers; }
    void setConnectedPeers(QStringList peers);
    [[nodiscard]] int peerCount() const { return int(m_peers.size()); }
    [[nodiscard]] std::optional<UserRole> currentRole() const { return m_role; }
    void setCurrentRole(std::optional<UserRole> role) { m_role = role; }

    /// Builds the envelope, enciphers it off the UI thread and hands it to the client; queues
    /// it instead when not connected, when older messages are still queued, or when a step
    /// fails. Never fails towards the caller.
    QCoro::Task<void> sendMessage(QString body, QString title, Json userInfo) override;

    /// Messages kept while they could not be sent, oldest first: {"title", "body", "userInfo",
    /// "targetPeerId": null, "timestamp"}.
    [[nodiscard]] const std::vector<Json> &messageQueue() const { return m_queue; }
    /// Hands the queued messages to the client in order while connected; each is removed
    /// (and the stored queue rewritten) once handed over. Runs once at a time.
    QCoro::Task<void> flushQueue();

    /// Asks every device of the room for its data; false when not connected or alone.
    QCoro::Task<bool> requestSync();
    [[nodiscard]] bool isWaitingForSync() const { return m_waitingForSync; }

    // HiveMessagesDelegate
    void onServerMessageReceived(Json payload, const QString &peerId) override;
    void onP2PMessageReceived(Json payload, const QString &peerId) override;

    // HiveLifecycleDelegate
    void onConnectedToRoom() override;
    void onDisconnectedFromRoom(const std::optional<QString> &reason) override;
    void onConnectionFailed(const QString &error) override;
    void onReceiveWarning(const HiveError &warning) override;
    void onReceiveError(const HiveError &error) override;
    void onRoomLockStatusChange(bool locked, const std::optional<QString> &byPeerId) override;

    // HiveRemotePeerDelegate
    void onReceiveRemotePeerInRoom(const QString &peerId, const Json &userInfo) override;
    void onRemotePeerJoined(const QString &peerId, const Json &userInfo, bool hasDataChannel) override;
    void onRemotePeerLeftRoom(const QString &peerId) override;
    void onRemotePeerDisconnected(const QString &peerId) override;
    void onRemotePeerConnectionError(const QString &peerId, const HiveError &error) override;
    void onRemotePeerUserDataReceived(const QString &peerId, const Json &userData) override;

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
    void connectedChanged(bool connected);
    void peerCountChanged(int count);
    void queueLengthChanged(int length);
    /// A join ended (also one that a second caller waits for).
    void joinFinished(bool ok, const QString &error);
    /// A received message was handled to its end (whatever it changed); for diagnostics and tests.
    void messageHandled(const QString &title);
    /// A received message was dropped before any handler ran; `reason` says why.
    void messageDropped(const QString &reason);
    /// A message was handed to the client (`sent`) or queued.
    void messageSent(const QString &title, bool sent);

private:
    void addPeer(const QString &peerId);
    void removePeer(const QString &peerId);
    void scheduleReconnect();
    QCoro::Task<void> reconnect();
    QCoro::Task<Result<Done>> join(QString roomName, std::optional<UserRole> role);
    void storeQueue();
    void remember(Json entry);
    QCoro::Task<void> resendRecent();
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
    HiveRoomClientFactory m_factory;
    std::unique_ptr<HiveRoomClient> m_roomClient;
    HiveClient *m_client = nullptr;
    KeyValueStore *m_queueStore = nullptr;
    bool m_connected = false;
    bool m_joining = false;
    /// The running join's outcome, shared with callers that arrive while it runs.
    struct JoinOutcome;
    std::shared_ptr<JoinOutcome> m_joinOutcome;
    bool m_reconnecting = false;
    bool m_shuttingDown = false;
    bool m_flushing = false;
    int m_reconnectAttempts = 0;
    std::chrono::milliseconds m_lastReconnectDelay{0};
    QTimer m_reconnectTimer;
    QString m_roomName;
    QStringList m_peers;
    std::optional<UserRole> m_role;
    std::vector<Json> m_queue;
    std::vector<Json> m_recent; // queue entries with "sentAt", oldest first
    bool m_resending = false;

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

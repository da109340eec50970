#pragma once

#include "connection_state.h"
#include "hive_protocols.h"
#include "preferences/key_value_store.h"
#include "sync_options.h"

#include <QObject>

#include <QCoro/QCoroTask>

#include <vector>

namespace tablebee {

/// The sending side of sync: every message this device announces goes through here.
///
/// A message is enciphered on the thread pool and handed to the room client while the device
/// is in its room. Otherwise (or when older messages still wait, or a step fails) it joins a
/// queue that is stored under "hive_message_queue" after every change and handed over in order
/// once the device is back in its room. Messages handed over while other devices may have been
/// away are kept for a while and sent again whenever a device arrives.
///
/// Threads: the UI thread. `connection` outlives the queue; the client is not owned.
class OutboundQueue : public QObject, public MessageSender {
    Q_OBJECT
public:
    OutboundQueue(const ConnectionState &connection, const SyncServiceOptions &options, QObject *parent = nullptr);

    /// The client messages are handed to; none while there is no room client.
    void setClient(HiveClient *client) { m_client = client; }
    /// Where the queue is kept; the entries stored there are loaded at once, ahead of anything
    /// queued since. Not owned.
    void setStore(KeyValueStore *store);

    /// Builds the envelope, enciphers it off the UI thread and hands it to the client; queues
    /// it instead when not in the room, when older messages are still queued, or when a step
    /// fails. A message whose cipher text would be over the server's limit
    /// (`SyncServiceOptions::maxMessageBytes`) is refused instead: neither sent nor queued nor
    /// kept, told by messageRefused. Never fails towards the caller.
    QCoro::Task<void> sendMessage(QString body, QString title, Json userInfo) override;

    /// Messages kept while they could not be sent, oldest first: {"title", "body", "userInfo",
    /// "targetPeerId": null, "timestamp"}.
    [[nodiscard]] const std::vector<Json> &messages() const { return m_queue; }
    /// Hands the queued messages to the client in order while in the room; each is removed
    /// (and the stored queue rewritten) once handed over. Runs once at a time.
    QCoro::Task<void> flush();
    /// Hands a message to the client now, to `peerId` alone or (empty) to the room; nothing is
    /// queued or kept: a message of the moment (the catch-up) is worth nothing later. False
    /// when not in the room or the client did not take it.
    QCoro::Task<bool> sendNow(QString title, Json userInfo, QString peerId = {});
    /// Sends the recent messages again for a device that arrived (those within the window).
    QCoro::Task<void> resendRecent();
    [[nodiscard]] bool hasRecent() const { return !m_recent.empty(); }

Q_SIGNALS:
    void queueLengthChanged(int length);
    /// A message was handed to the client (`sent`) or queued.
    void messageSent(const QString &title, bool sent);
    /// A message was refused before sending: its cipher text would have had `bytes` bytes,
    /// more than the server relays. It is dropped (the change it told of stays here only).
    void messageRefused(const QString &title, qint64 bytes);

private:
    [[nodiscard]] bool canSend() const { return m_connection.joined() && m_client; }
    /// Whether a cipher text of that length, with the relay's framing, is within the limit.
    [[nodiscard]] bool fits(qsizetype cipherLength) const;
    void refuse(const QString &title, qsizetype cipherLength);
    void queue(const QString &title, const QString &body, const Json &userInfo);
    void store();
    void remember(Json entry);

    const ConnectionState &m_connection;
    const SyncServiceOptions &m_options;
    HiveClient *m_client = nullptr;
    KeyValueStore *m_store = nullptr;
    std::vector<Json> m_queue;
    std::vector<Json> m_recent; // queue entries with "sentAt", oldest first
    bool m_flushing = false;
    bool m_resending = false;
};

} // namespace tablebee

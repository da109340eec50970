#pragma once

#include "credentials.h"
#include "protocol/engine_io.h"
#include "protocol/socket_io.h"
#include "room_bus.h"
#include "server_config.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tablebee::server {

namespace asio = boost::asio;
using SteadyClock = std::chrono::steady_clock;
using protocol::sio::Json;

/// One Engine.IO packet in text form, shared by every recipient of a relayed message.
using Outgoing = std::shared_ptr<const std::string>;

class Hub;

/// Who a session speaks as, taken when one of its messages starts being decoded: a relayed
/// message carries this sender whatever it claims.
struct Sender {
    std::string peerId; ///< empty before joining
    std::string rid;
    [[nodiscard]] bool joined() const { return !peerId.empty(); }
};

/// What one Socket.IO message of a session asks for, decoded from its text. Pure: it may be
/// made on a worker thread (a large message) and acted on later on the event loop.
struct Inbound {
    enum class Kind { Ignore, Refuse, Close, Send, Join, Leave, Relay };
    Kind kind = Kind::Ignore;
    int code = 0;     ///< Refuse: the error code
    std::string text; ///< Refuse: the error message; Close: the reason
    Json message;     ///< Join: the request
    /// Send: a packet for the session itself; Relay: the message as its recipients get it,
    /// with the sender's "mid" and "rid".
    Outgoing packet;
    std::optional<std::string> target; ///< Relay: the one peer it is addressed to
};

/// Message types that only the server sends; a peer that sends one is refused.
[[nodiscard]] bool isServerOnlyType(std::string_view type);

/// Decodes the Socket.IO text of one Engine.IO message packet of `sender`; a message to relay
/// is read in the text's own memory.
[[nodiscard]] Inbound decodeInbound(std::string text, const Sender &sender);
/// The same through a JSON tree of the whole packet: what decodeInbound falls back on for
/// anything but a plain message to relay, and the reference it is tested against.
[[nodiscard]] Inbound decodeInboundTree(std::string_view text, const Sender &sender);

/// One Engine.IO session with its Socket.IO connection to the default namespace and its
/// room membership. The transports (long polling, websocket) feed `receive` and drain
/// the outbox; everything runs on the server's one io_context thread.
///
/// Ownership: the hub holds every open session; a transport that serves it holds a
/// shared pointer too, so a closed session lives until its transport lets go.
class Session : public std::enable_shared_from_this<Session> {
public:
    enum class Transport { Polling, WebSocket };

    Session(Hub &hub, std::string sid, Transport transport, std::string remote);

    [[nodiscard]] const std::string &sid() const { return m_sid; }
    /// Short form of the session id for log lines (the whole id is a bearer secret for polling).
    [[nodiscard]] std::string tag() const { return m_sid.substr(0, 6); }
    [[nodiscard]] Transport transport() const { return m_transport; }
    [[nodiscard]] bool isClosed() const { return m_closed; }
    [[nodiscard]] const std::string &remote() const { return m_remote; }

    // --- transport side
    /// A packet from the client, whichever transport carried it.
    void receive(const protocol::eio::Packet &packet);
    /// Rate and size checks of a message packet of `bytes` before it is decoded; false when
    /// it is refused (the client told why, or the session closed).
    [[nodiscard]] bool admitMessage(std::uint64_t bytes, bool binary);
    /// Acts on a decoded message of this session; a relay is dropped when the session is no
    /// longer the sender it was decoded for (it left or closed meanwhile).
    void act(Inbound inbound, const Sender &decodedFor);
    [[nodiscard]] Sender sender() const { return {peerId, rid}; }
    /// The largest message packet this session may send now: small until it has joined.
    [[nodiscard]] std::uint64_t messageLimit() const;
    /// A frame or payload that could not be decoded: logged, and the session closed.
    void refuseTransportInput(std::string_view why);
    [[nodiscard]] bool hasOutgoing() const { return m_outboxHead < m_outbox.size(); }
    [[nodiscard]] std::size_t outgoingCount() const { return m_outbox.size() - m_outboxHead; }
    [[nodiscard]] Outgoing popOutgoing();
    [[nodiscard]] std::vector<Outgoing> takeOutgoing();
    /// Signalled whenever the outbox grows, the session closes or the transport changes.
    asio::steady_timer &pollWake() { return m_pollWake; }
    asio::steady_timer &socketWake() { return m_socketWake; }
    bool pollPending = false;
    /// Set while a websocket probes this polling session: polls answer at once.
    bool pollReleased = false;
    bool upgrading = false;
    void releasePoll();
    void completeUpgrade();
    void touch() { m_lastSeen = SteadyClock::now(); }
    /// Brackets the decoding of a message off the loop: the client's pings wait behind it
    /// (the reader takes nothing else meanwhile), so until it ends the client counts as
    /// alive; then its time runs again from there.
    void beginDecoding() { ++m_decoding; }
    void endDecoding()
    {
        --m_decoding;
        touch();
    }
    /// Past the heartbeat deadline: the session is as good as closed, whatever its timer says.
    [[nodiscard]] bool heartbeatOverdue() const;
    /// Times the heartbeat: the session closes when the client is silent for the ping
    /// interval and timeout together.
    void startHeartbeat();
    void close(std::string_view reason);
    /// Closed because the client said so (a close packet or a namespace disconnect).
    [[nodiscard]] bool closedByClient() const { return m_closedByClient; }

    // --- hub side
    void send(Outgoing packet);
    void sendEvent(std::string_view name, Json argument);
    void sendError(int code, std::string_view message);
    /// Refuses one message: the client hears an "error" event, the log a line.
    void refuse(int code, std::string_view message);

    std::string peerId;
    std::string roomKey; ///< the hub's key of the joined room; empty before joining
    std::string rid;
    SystemClock::time_point grantExpires;
    [[nodiscard]] bool joined() const { return !roomKey.empty(); }
    SteadyClock::time_point created() const { return m_created; }
    SteadyClock::time_point lastSeen() const { return m_lastSeen; }

private:
    bool admitByRate();
    void armHeartbeat(SteadyClock::time_point deadline);

    Hub &m_hub;
    std::string m_sid;
    Transport m_transport;
    std::string m_remote;
    bool m_closed = false;
    bool m_closing = false;
    bool m_closedByClient = false;
    /// Waiting packets from m_outboxHead on. A vector rather than a deque, which holds half a
    /// kilobyte from its construction on, however rarely the session is written to.
    std::vector<Outgoing> m_outbox;
    std::size_t m_outboxHead = 0;
    std::uint64_t m_outboxBytes = 0;
    asio::steady_timer m_pollWake;
    asio::steady_timer m_socketWake;
    asio::steady_timer m_heartbeat;
    SteadyClock::time_point m_created = SteadyClock::now();
    SteadyClock::time_point m_lastSeen = m_created;
    int m_decoding = 0;
    double m_tokens;
    SteadyClock::time_point m_refilled = m_created;
    std::uint64_t m_refusedInARow = 0;
    SteadyClock::time_point m_lastRefusal{};
    SteadyClock::time_point m_lastRateError{};
};

/// Sessions and rooms. A room is keyed by application key and room key, so two
/// applications never share one.
class Hub {
public:
    Hub(asio::io_context &io, const ServerConfig &config);

    [[nodiscard]] asio::io_context &io() { return m_io; }
    [[nodiscard]] const ServerConfig &config() const { return m_config; }
    [[nodiscard]] const TokenSigner &signer() const { return m_signer; }

    /// A new session with its open packet and the namespace connect queued; none when the
    /// server holds its largest number of sessions.
    [[nodiscard]] std::shared_ptr<Session> open(Session::Transport transport, std::string remote);
    [[nodiscard]] std::shared_ptr<Session> find(std::string_view sid) const;
    void forget(const Session &session);

    /// Shares the rooms with other instances through `bus` (none: this instance alone).
    void setBus(RoomBus *bus) { m_bus = bus; }
    /// A message from another instance for the local members of `room`: to `target` alone
    /// when it is one of them, else to every one of them.
    void deliverRemote(const std::string &room, const std::optional<std::string> &target, const Outgoing &packet);
    /// A member of `room` on another instance left it or went with its instance: "bye" to the local members.
    void remotePeerGone(const std::string &room, const std::string &peerId);

    void join(Session &session, const Json &request);
    void leave(Session &session);
    /// Relays a message of a member, already in the form its recipients get: to `target`
    /// alone, or to every other member.
    void relay(Session &session, const Outgoing &packet, const std::optional<std::string> &target);
    /// The most packets waiting for any other member of the session's room (0 outside a room).
    [[nodiscard]] std::size_t roomBacklog(const Session &session) const;

    /// Threads that decode and encode large messages, so that the event loop stays free
    /// for every other session meanwhile.
    [[nodiscard]] asio::thread_pool &workers() { return m_workers; }

    /// Starts the once-a-second sweep for idle sessions and expired grants (each session
    /// times its own heartbeat).
    void startSweep();
    void stop();
    [[nodiscard]] std::size_t sessionCount() const { return m_sessions.size(); }
    [[nodiscard]] std::size_t roomCount() const { return m_rooms.size(); }

private:
    struct Room {
        std::vector<Session *> members;
    };
    void sweep();
    void enter(Session &session, const JoinGrant &grant, const std::string &peerId);

    asio::io_context &m_io;
    const ServerConfig &m_config;
    TokenSigner m_signer;
    std::unordered_map<std::string, std::shared_ptr<Session>> m_sessions;
    std::unordered_map<std::string, Room> m_rooms;
    asio::steady_timer m_sweepTimer;
    bool m_stopped = false;
    asio::thread_pool m_workers{2};
    RoomBus *m_bus = nullptr;
    std::unordered_set<std::string> m_admitting; ///< sessions whose join waits for the bus
};

/// The message event of a relayed or server message, as one Engine.IO packet.
[[nodiscard]] Outgoing messagePacket(const Json &message);

} // namespace tablebee::server

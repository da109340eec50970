/*
 * Runs the signalling side of the server: each Session turns its client's Engine.IO packets into
 * decoded Inbound actions, and the Hub carries those out across rooms. A message goes through
 * receive, then admitMessage for rate and size checks, then decodeInbound, which takes a text fast
 * path for relays and otherwise builds a JSON tree, and then act, which hands it to Hub::join,
 * leave or relay. Outgoing packets wait in each session's outbox until its transport drains them,
 * and each send cancels the wake timers the transport waits on. Rooms hold raw Session pointers,
 * so close always removes a session from its room before the hub forgets it. An optional RoomBus
 * extends room admission and relaying to other instances.
 */
#include "signalling.h"

#include "relay_text.h"

#include "log.h"

#include <boost/asio/post.hpp>

#include <algorithm>
#include <array>
#include <random>

namespace tablebee::server {

namespace eio = protocol::eio;
namespace sio = protocol::sio;

namespace {

// 62 characters; session ids take 24 of them and peer ids 20.
constexpr std::string_view kIdAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

Outgoing eioMessage(const sio::Packet &packet)
{
    // "4" is the Engine.IO message type, and the encoded Socket.IO packet follows it.
    return std::make_shared<const std::string>("4" + sio::encode(packet));
}

Outgoing eventPacket(std::string_view name, Json argument)
{
    // A Socket.IO event's arguments form an array; these helpers always send exactly one.
    Json args = Json::array();
    args.push_back(std::move(argument));
    return eioMessage(sio::makeEvent(name, std::move(args)));
}

double randomTieBreaker()
{
    // Integral and below 2^53, so every peer reads it back exactly.
    const std::string digits = randomAlphanumeric(15, "0123456789");
    // Fifteen digits give at most 999,999,999,999,999, which is below 2^53 (about 9.0e15). Leading
    // zeros are allowed: "000000000000042" reads as 42.
    return double(std::stoull(digits));
}

} // namespace

// The message goes out as JSON text inside a string argument, not as an object, so clients receive
// the same shape whether it comes from the server or is relayed by relayedPacket.
Outgoing messagePacket(const Json &message) { return eventPacket("message", sio::dumpJson(message)); }

// ---------------------------------------------------------------- Session

Session::Session(Hub &hub, std::string sid, Transport transport, std::string remote)
    : m_hub(hub)
    , m_sid(std::move(sid))
    , m_transport(transport)
    , m_remote(std::move(remote))
    , m_pollWake(hub.io())
    , m_socketWake(hub.io())
    , m_heartbeat(hub.io())
    , m_tokens(hub.config().limits.messageBurst)
{
}

std::uint64_t Session::messageLimit() const
{
    const Limits &limits = m_hub.config().limits;
    // A client that has not joined may send only the smaller limit, which bounds what an anonymous
    // connection can make the server parse.
    return joined() ? limits.maxMessageBytes : limits.maxMessageBytesBeforeJoin;
}

bool Session::heartbeatOverdue() const
{
    // While a message is being decoded off the loop, the client's pings wait behind it, so silence
    // is not counted against it.
    if (m_decoding != 0)
        return false;
    const Limits &limits = m_hub.config().limits;
    // The deadline is lastSeen plus interval plus timeout. With 25000 and 20000 ms, a client last
    // heard from at t is overdue from t+45 s.
    return SteadyClock::now() - m_lastSeen >= std::chrono::milliseconds(limits.pingIntervalMs + limits.pingTimeoutMs);
}

void Session::startHeartbeat()
{
    const Limits &limits = m_hub.config().limits;
    // The deadline counts from m_lastSeen rather than from now, so a re-armed timer fires exactly
    // when the silence would have run its full length.
    armHeartbeat(m_lastSeen + std::chrono::milliseconds(limits.pingIntervalMs + limits.pingTimeoutMs));
}

void Session::armHeartbeat(SteadyClock::time_point deadline)
{
    // Armed for the deadline as it stood; a packet since then moved it, and the timer is
    // set again for the new one instead of on every packet.
    m_heartbeat.expires_at(deadline);
    // The weak pointer keeps the timer from holding the session alive. close() cancels this timer,
    // which gives ec set, so a closed session never re-arms.
    m_heartbeat.async_wait([weak = weak_from_this()](boost::system::error_code ec) {
        auto self = weak.lock();
        if (ec || !self || self->m_closed)
            return;
        if (self->heartbeatOverdue()) {
            self->close("ping timeout");
            return;
        }
        // Not overdue means a packet arrived or a decoding is running since the timer was armed;
        // the timer waits again for the deadline as it now stands.
        self->startHeartbeat();
    });
}

Outgoing Session::popOutgoing()
{
    // Callers must check hasOutgoing() first. The slot left behind holds a moved-from pointer
    // until the vector is cleared or compacted.
    Outgoing packet = std::move(m_outbox[m_outboxHead++]);
    m_outboxBytes -= packet->size();
    if (m_outboxHead == m_outbox.size()) {
        // Emptied: the room a burst took goes back.
        constexpr std::size_t kKeptCapacity = 16;
        // Assigning an empty vector frees the storage; clear() would keep it.
        if (m_outbox.capacity() > kKeptCapacity)
            m_outbox = {};
        else
            m_outbox.clear();
        m_outboxHead = 0;
    } else if (m_outboxHead >= 64 && 2 * m_outboxHead >= m_outbox.size()) {
        // Never emptied under a steady stream: the sent half goes, at a cost spread over it.
        m_outbox.erase(m_outbox.begin(), m_outbox.begin() + std::ptrdiff_t(m_outboxHead));
        m_outboxHead = 0;
    }
    return packet;
}

std::vector<Outgoing> Session::takeOutgoing()
{
    // Only the unsent tail from m_outboxHead on is moved out. Resetting m_outboxBytes restarts the
    // backlog limit that send() enforces.
    std::vector<Outgoing> all(std::make_move_iterator(m_outbox.begin() + std::ptrdiff_t(m_outboxHead)),
                              std::make_move_iterator(m_outbox.end()));
    m_outbox = {};
    m_outboxHead = 0;
    m_outboxBytes = 0;
    return all;
}

void Session::send(Outgoing packet)
{
    if (m_closed || m_closing)
        return;
    // A client that does not read what it is sent would hold memory without bound.
    const std::uint64_t limit = 2 * m_hub.config().limits.maxMessageBytes + (1u << 20);
    if (m_outboxBytes + packet->size() > limit) {
        // Closed later, not here: the caller may be walking a room that closing changes.
        m_closing = true;
        // The posted lambda holds a shared pointer, so the session outlives its removal from the
        // hub until close has run.
        asio::post(m_hub.io(), [self = shared_from_this()] { self->close("it does not read what it is sent"); });
        return;
    }
    m_outboxBytes += packet->size();
    m_outbox.push_back(std::move(packet));
    // Both timers are cancelled whatever the transport is, because each waiter treats cancellation
    // as "look at the outbox".
    m_pollWake.cancel();
    m_socketWake.cancel();
}

void Session::sendEvent(std::string_view name, Json argument) { send(eventPacket(name, std::move(argument))); }

void Session::sendError(int code, std::string_view message)
{
    Json error;
    error["code"] = code;
    error["message"] = std::string(message);
    // Clients receive {"code": …, "message": …} as the argument of an "error" event.
    sendEvent("error", std::move(error));
}

void Session::refuse(int code, std::string_view message)
{
    // Only the first 6 characters of the sid reach the log, through tag().
    logLine("session " + tag() + ": refused (" + std::to_string(code) + "): " + std::string(message));
    sendError(code, message);
}

void Session::releasePoll()
{
    // Polls answer at once while the flag is set, which lets a waiting poll return during a
    // websocket probe.
    pollReleased = true;
    m_pollWake.cancel();
}

void Session::completeUpgrade()
{
    // Both timers are woken so the polling side returns and the websocket side starts draining the
    // outbox.
    m_transport = Transport::WebSocket;
    upgrading = false;
    m_pollWake.cancel();
    m_socketWake.cancel();
    logLine("session " + tag() + ": upgraded to websocket");
}

void Session::close(std::string_view reason)
{
    // close is idempotent, so the several paths that reach it (heartbeat, rate, send overflow,
    // sweep, stop) can overlap.
    if (m_closed)
        return;
    // forget() erases the hub's owning pointer, which may be the last one; this local copy keeps
    // the object alive until the method returns.
    auto self = shared_from_this();
    m_closed = true;
    logLine("session " + tag() + ": closed: " + std::string(reason));
    // Leaving comes before forgetting, so the other members get "bye" while the session's roomKey,
    // peerId and rid are still set.
    if (joined())
        m_hub.leave(*this);
    m_hub.forget(*this);
    m_pollWake.cancel();
    m_socketWake.cancel();
    // Cancelling the heartbeat makes its pending wait return with an error, which ends that chain.
    m_heartbeat.cancel();
}

void Session::refuseTransportInput(std::string_view why)
{
    close("undecodable input: " + std::string(why));
}

// A token bucket: m_tokens starts at messageBurst and refills at messagesPerSecond, capped at the
// burst. For example, with 0 tokens, a rate of 5/s and 0.4 s elapsed, there are 2 tokens, so one
// message passes and 1 token is left.
bool Session::admitByRate()
{
    const Limits &limits = m_hub.config().limits;
    const auto now = SteadyClock::now();
    const double elapsed = std::chrono::duration<double>(now - m_refilled).count();
    m_refilled = now;
    m_tokens = std::min(limits.messageBurst, m_tokens + elapsed * limits.messagesPerSecond);
    if (m_tokens >= 1) {
        m_tokens -= 1;
        // A flood still gets a message through at each refill: only a second without a
        // refusal ends the run of them.
        if (now - m_lastRefusal >= std::chrono::seconds(1))
            m_refusedInARow = 0;
        return true;
    }
    ++m_refusedInARow;
    m_lastRefusal = now;
    // With messageBurst 10, the 21st refusal in a run closes the session.
    if (double(m_refusedInARow) > 2 * limits.messageBurst) {
        close("it keeps sending over the message rate");
        return false;
    }
    // One error a second is enough to tell a flooding client; more would feed the flood.
    if (now - m_lastRateError >= std::chrono::seconds(1)) {
        m_lastRateError = now;
        // The refused message is dropped either way; only the error event is throttled.
        refuse(429, "over the message rate; message dropped");
    }
    return false;
}

void Session::receive(const eio::Packet &packet)
{
    if (m_closed)
        return;
    // Every packet, pings included, counts as a sign of life for the heartbeat.
    touch();
    switch (packet.type) {
    case eio::PacketType::Ping: {
        // The client's heartbeat; answered with the same data ("probe" included).
        eio::Packet pong{eio::PacketType::Pong, packet.data, false};
        // The pong goes through send(), so it waits in the outbox behind earlier packets.
        send(std::make_shared<const std::string>(eio::encodePacket(pong)));
        return;
    }
    case eio::PacketType::Close:
        m_closedByClient = true;
        close("the client closed it");
        return;
    case eio::PacketType::Pong:
    case eio::PacketType::Noop:
        return;
    case eio::PacketType::Open:
    case eio::PacketType::Upgrade:
        close("unexpected Engine.IO packet");
        return;
    case eio::PacketType::Message:
        break;
    }
    // Only message packets are rate-limited and size-checked; control packets above never reach
    // this.
    if (!admitMessage(packet.data.size(), packet.binary))
        return;
    const Sender now = sender();
    // Here decoding happens at once on this thread, so the sender snapshot always equals the
    // current one when act runs.
    act(decodeInbound(packet.data, now), now);
}

bool Session::admitMessage(std::uint64_t bytes, bool binary)
{
    if (m_closed)
        return false;
    // Touched again because transports may call this directly before decoding off the loop.
    touch();
    // The rate check comes first, so binary or oversized messages also spend a token.
    if (!admitByRate())
        return false;
    if (binary) {
        refuse(415, "binary messages are not supported");
        return false;
    }
    if (bytes > messageLimit()) {
        refuse(413, "message larger than the server accepts");
        return false;
    }
    return true;
}

void Session::act(Inbound inbound, const Sender &decodedFor)
{
    // A message decoded off the loop may finish after the session closed; it is then dropped.
    if (m_closed)
        return;
    switch (inbound.kind) {
    case Inbound::Kind::Ignore:
        return;
    case Inbound::Kind::Refuse:
        refuse(inbound.code, inbound.text);
        return;
    case Inbound::Kind::Close:
        m_closedByClient = true;
        close(inbound.text);
        return;
    case Inbound::Kind::Send:
        send(std::move(inbound.packet));
        return;
    case Inbound::Kind::Join:
        m_hub.join(*this, inbound.message);
        return;
    case Inbound::Kind::Leave:
        if (joined())
            m_hub.leave(*this);
        return;
    case Inbound::Kind::Relay:
        // A leave followed by a rejoin also fails this test, because every join draws a fresh
        // random peerId.
        if (peerId != decodedFor.peerId) {
            // It left the room while its message was being decoded.
            refuse(403, "join a room before sending messages");
            return;
        }
        m_hub.relay(*this, inbound.packet, inbound.target);
        return;
    }
}

// ---------------------------------------------------------------- decoding

namespace {

// A client may not forge these types, which only the server sends: nine in all.
constexpr std::array<std::string_view, 9> kServerOnlyTypes = {
    "inRoom", "bye", "redirect", "approach", "answerAck", "storedMessages", "roomLockEvent", "updateUserEvent", "recordingEvent",
};

Inbound refusal(int code, std::string message)
{
    Inbound inbound;
    inbound.kind = Inbound::Kind::Refuse;
    inbound.code = code;
    inbound.text = std::move(message);
    return inbound;
}

// The event packet of a relayed message: its JSON text as the event's one argument. Built
// by hand rather than through a JSON array so that a large message is held twice at most.
Outgoing relayedPacket(Json message)
{
    // The tree is released right after it is written out, so only the text and the packet under
    // construction coexist. For example, {"type":"x"} becomes 42["message","{\"type\":\"x\"}"],
    // where 4 is the Engine.IO message type and 2 the Socket.IO event type.
    std::string text = sio::dumpJson(message);
    message = Json();
    // The text is JSON of our own making: no raw control characters, so only quotes and
    // backslashes need escaping inside the argument.
    const std::size_t escapes = std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return c == '"' || c == '\\'; }));
    constexpr std::string_view head = R"(42["message",")";
    auto packet = std::make_shared<std::string>();
    packet->reserve(head.size() + text.size() + escapes + 2);
    packet->append(head);
    for (const char c : text) {
        if (c == '"' || c == '\\')
            packet->push_back('\\');
        packet->push_back(c);
    }
    // Closes the string argument and the event array.
    packet->append("\"]");
    return packet;
}

} // namespace

bool isServerOnlyType(std::string_view type)
{
    // A linear search over nine entries.
    return std::find(kServerOnlyTypes.begin(), kServerOnlyTypes.end(), type) != kServerOnlyTypes.end();
}

// The reading of a message once it is out of its event: its JSON text, or its tree.
Inbound decodeMessageText(std::string_view text, const Sender &sender);
Inbound decodeMessage(Json message, const Sender &sender);

Inbound decodeInbound(std::string text, const Sender &sender)
{
    // Nearly everything a joined peer sends is a message to relay: read as text, in the
    // memory it arrived in, it costs a few passes over it instead of a JSON tree built and
    // written again.
    if (sender.joined() && takeMessageArgument(text)) {
        // After takeMessageArgument succeeds, text holds the message's own JSON, as the fallback
        // decodeMessageText reads it. Join and leave requests, server-only types, and anything
        // readRelayText cannot read all go through that full decoding, which refuses or acts on
        // them.
        if (auto relay = readRelayText(text, sender.peerId, sender.rid);
            relay && relay->type != "joinRoom" && relay->type != "leaveRoom" && !isServerOnlyType(relay->type)) {
            Inbound inbound;
            inbound.kind = Inbound::Kind::Relay;
            inbound.packet = std::move(relay->packet);
            inbound.target = std::move(relay->target);
            return inbound;
        }
        return decodeMessageText(text, sender);
    }
    // Messages from peers that have not joined, and packets that are not a plain message event,
    // take the tree path.
    return decodeInboundTree(text, sender);
}

Inbound decodeInboundTree(std::string_view text, const Sender &sender)
{
    Inbound inbound;
    std::optional<Json> argument;
    {
        auto decoded = sio::decode(text);
        if (!decoded)
            return refusal(400, "malformed Socket.IO packet: " + decoded.error());
        sio::Packet &packet = decoded.value();
        // Connect to any other namespace gets a Socket.IO Error packet back; every other packet
        // for it is ignored (Kind::Ignore is the default).
        if (packet.nsp != "/") {
            // Only the default namespace exists here.
            if (packet.type == sio::PacketType::Connect) {
                sio::Packet error;
                error.type = sio::PacketType::Error;
                error.nsp = packet.nsp;
                error.data = "Invalid namespace";
                inbound.kind = Inbound::Kind::Send;
                inbound.packet = eioMessage(error);
            }
            return inbound;
        }
        switch (packet.type) {
        case sio::PacketType::Connect: // already connected when the session opened
        case sio::PacketType::Ack:
        case sio::PacketType::Error:
            // Acks and errors from the client need no action here.
            return inbound;
        case sio::PacketType::Disconnect:
            inbound.kind = Inbound::Kind::Close;
            inbound.text = "the client left the namespace";
            return inbound;
        case sio::PacketType::BinaryEvent:
        case sio::PacketType::BinaryAck:
            // Binary packets are refused, not closed, so the session keeps going.
            return refusal(415, "binary events are not supported");
        case sio::PacketType::Event:
            break;
        }
        // sio::decode made sure of an array that starts with a text.
        Json &data = *packet.data;
        const std::string &name = data[0].get_ref<const std::string &>();
        if (name == "leaveRoom") {
            inbound.kind = Inbound::Kind::Leave;
            return inbound;
        }
        // Only "message" and "leaveRoom" events are understood; "joinRoom" arrives as a message
        // type, not an event name.
        if (name != "message")
            return refusal(400, "unknown event");
        if (data.size() < 2)
            return refusal(400, "message without an argument");
        // Moving the argument out lets the rest of the packet be freed at the end of this block.
        argument = std::move(data[1]);
    } // the packet (a second copy of a large message) goes here

    // Both shapes are accepted: a string argument is parsed again as JSON, and an object is taken
    // as it is.
    if (argument->is_string())
        return decodeMessageText(argument->get_ref<const std::string &>(), sender);
    return decodeMessage(std::move(*argument), sender);
}

Inbound decodeMessageText(std::string_view text, const Sender &sender)
{
    auto parsed = sio::parseJson(text);
    if (!parsed)
        return refusal(400, "message text is not JSON: " + parsed.error());
    return decodeMessage(std::move(parsed).value(), sender);
}

Inbound decodeMessage(Json message, const Sender &sender)
{
    Inbound inbound;
    if (!message.is_object())
        return refusal(400, "message is not a JSON object");
    const auto type = message.find("type");
    if (type == message.end() || !type->is_string())
        return refusal(400, "message lacks a text \"type\"");
    const std::string &kind = type->get_ref<const std::string &>();
    // Join and leave are the only types accepted before joining; the whole join request goes to
    // Hub::join for its credential check.
    if (kind == "joinRoom") {
        inbound.kind = Inbound::Kind::Join;
        inbound.message = std::move(message);
        return inbound;
    }
    if (kind == "leaveRoom") {
        inbound.kind = Inbound::Kind::Leave;
        return inbound;
    }
    // Every other type needs a room, and the server-only check comes after this, so a peer that
    // has not joined gets 403 for joining first.
    if (!sender.joined())
        return refusal(403, "join a room before sending messages");
    if (isServerOnlyType(kind))
        return refusal(403, "only the server sends \"" + kind + "\"");
    const auto target = message.find("target");
    // A null "target" counts the same as a missing one, which means sending to the whole room.
    if (target != message.end() && !target->is_null()) {
        if (!target->is_string())
            return refusal(400, "\"target\" is not a text");
        inbound.target = target->get<std::string>();
    }
    // The server speaks for the sender: no client can pose as another peer or room.
    message["mid"] = sender.peerId;
    message["rid"] = sender.rid;
    inbound.kind = Inbound::Kind::Relay;
    inbound.packet = relayedPacket(std::move(message));
    return inbound;
}

// ---------------------------------------------------------------- Hub

Hub::Hub(asio::io_context &io, const ServerConfig &config)
    : m_io(io)
    , m_config(config)
    , m_signer(config.tokenSecret)
    , m_sweepTimer(io)
{
}

std::shared_ptr<Session> Hub::open(Session::Transport transport, std::string remote)
{
    // At the cap, no session is created and the caller gets nullptr.
    if (m_sessions.size() >= m_config.limits.maxSessions) {
        logLine("refused a session from " + remote + ": the server holds its largest number of sessions");
        return nullptr;
    }
    std::string sid = randomAlphanumeric(24, kIdAlphabet);
    auto session = std::make_shared<Session>(*this, sid, transport, std::move(remote));
    m_sessions.emplace(sid, session);
    // The heartbeat counts from creation, so a client that never speaks closes after interval plus
    // timeout.
    session->startHeartbeat();

    Json handshake;
    handshake["sid"] = sid;
    // Only a polling session is offered the upgrade to websocket.
    handshake["upgrades"] = transport == Session::Transport::Polling ? Json::array({"websocket"}) : Json::array();
    handshake["pingInterval"] = m_config.limits.pingIntervalMs;
    handshake["pingTimeout"] = m_config.limits.pingTimeoutMs;
    // "0" is the Engine.IO open packet; it and "40" wait in the outbox for the transport's first
    // drain.
    session->send(std::make_shared<const std::string>("0" + sio::dumpJson(handshake)));
    // The default namespace is joined without being asked, as Socket.IO v2 servers do.
    session->send(std::make_shared<const std::string>("40"));
    logLine("session " + session->tag() + ": opened (" + (transport == Session::Transport::Polling ? "polling" : "websocket")
            + ") from " + session->remote());
    return session;
}

std::shared_ptr<Session> Hub::find(std::string_view sid) const
{
    const auto it = m_sessions.find(std::string(sid));
    return it == m_sessions.end() ? nullptr : it->second;
}

void Hub::forget(const Session &session) { m_sessions.erase(session.sid()); }

void Hub::join(Session &session, const Json &request)
{
    // m_admitting also refuses a second join while the first is still waiting for the bus.
    if (session.joined() || m_admitting.count(session.sid())) {
        session.refuse(409, "already in a room; leave it first");
        return;
    }
    auto checked = checkJoin(request, m_config, m_signer, SystemClock::now());
    if (const auto *refusal = std::get_if<JoinRefusal>(&checked)) {
        session.refuse(refusal->code, refusal->message);
        return;
    }
    JoinGrant &grant = std::get<JoinGrant>(checked);
    const std::string key = grant.appKey + "/" + grant.roomKey;
    const auto room = m_rooms.find(key);
    // The local count is checked first; with a bus, the bus then counts members on every instance.
    if (room != m_rooms.end() && room->second.members.size() >= m_config.limits.maxPeersPerRoom) {
        session.refuse(409, "the room is full");
        return;
    }
    // The peer id is drawn before asking the bus, which reserves the place under it.
    std::string peerId = randomAlphanumeric(20, kIdAlphabet);
    if (!m_bus) {
        enter(session, grant, peerId);
        return;
    }
    // The room's members on every instance count: the bus answers, later.
    m_admitting.insert(session.sid());
    m_bus->admit(key, peerId, m_config.limits.maxPeersPerRoom,
                 [this, weak = session.weak_from_this(), sid = session.sid(), grant, peerId, key](bool admitted) {
                     m_admitting.erase(sid);
                     auto self = weak.lock();
                     // If a granted place can no longer be used, it is handed back through left()
                     // so the room's count across instances stays right.
                     if (!self || self->isClosed() || m_stopped) {
                         if (admitted && m_bus)
                             m_bus->left(key, peerId);
                         return;
                     }
                     if (!admitted) {
                         self->refuse(409, "the room is full");
                         return;
                     }
                     enter(*self, grant, peerId);
                 });
}

void Hub::enter(Session &session, const JoinGrant &grant, const std::string &peerId)
{
    const std::string key = grant.appKey + "/" + grant.roomKey;
    // operator[] creates the room on its first member.
    Room &room = m_rooms[key];
    session.peerId = peerId;
    // Setting roomKey is what makes joined() true.
    session.roomKey = key;
    session.rid = grant.roomKey;
    session.grantExpires = grant.expires;
    room.members.push_back(&session);

    Json inRoom;
    inRoom["type"] = "inRoom";
    inRoom["sid"] = session.peerId;
    inRoom["rid"] = session.rid;
    // Each member draws its own tie breaker and gets one ICE server, the configured STUN URL.
    inRoom["tieBreaker"] = randomTieBreaker();
    Json iceServer;
    iceServer["urls"] = m_config.stunUrl;
    inRoom["pc_config"] = Json{{"iceServers", Json::array({iceServer})}};
    session.send(messagePacket(inRoom));
    logLine("session " + session.tag() + ": joined room " + session.rid.substr(0, 8) + " as peer " + session.peerId
            + " (" + std::to_string(room.members.size()) + " members)");
}

void Hub::leave(Session &session)
{
    const auto it = m_rooms.find(session.roomKey);
    // Copied before the fields are cleared below; they name the departing peer in the log, the bus
    // call and the "bye".
    const std::string key = session.roomKey;
    const std::string peerId = session.peerId;
    const std::string rid = session.rid;
    session.roomKey.clear();
    session.rid.clear();
    session.peerId.clear();
    // The fields are cleared even when the room is gone, so the session always ends up not joined.
    if (it == m_rooms.end())
        return;
    auto &members = it->second.members;
    members.erase(std::remove(members.begin(), members.end(), &session), members.end());
    logLine("session " + session.tag() + ": peer " + peerId + " left room " + rid.substr(0, 8) + " ("
            + std::to_string(members.size()) + " members)");
    if (m_bus)
        m_bus->left(key, peerId);
    if (members.empty()) {
        // An empty room is erased and no "bye" is sent.
        m_rooms.erase(it);
        return;
    }
    Json bye;
    bye["type"] = "bye";
    bye["mid"] = peerId;
    bye["rid"] = rid;
    const Outgoing packet = messagePacket(bye);
    // A member closed by send() (full outbox) leaves the room while we walk it: copy first.
    const std::vector<Session *> others = members;
    for (Session *member : others)
        member->send(packet);
}

void Hub::relay(Session &session, const Outgoing &packet, const std::optional<std::string> &targetId)
{
    const auto roomIt = m_rooms.find(session.roomKey);
    if (roomIt == m_rooms.end())
        return;
    // A target found locally gets the packet directly. A target named as the sender falls through
    // to 404 without asking the bus. A target unknown here is published only if the bus knows it
    // as a remote peer.
    if (targetId) {
        Session *target = nullptr;
        for (Session *member : roomIt->second.members) {
            if (member->peerId == *targetId) {
                target = member;
                break;
            }
        }
        if (target && target != &session) {
            target->send(packet);
            return;
        }
        if (!target && m_bus && m_bus->hasRemotePeer(session.roomKey, *targetId)) {
            if (!m_bus->publish(session.roomKey, session.peerId, targetId, packet))
                session.refuse(503, "the target is on another instance, which cannot be reached now");
            return;
        }
        session.refuse(404, "the target is not another peer of this room");
        return;
    }
    // Copied because send() can close a member with a full outbox, which removes it from the
    // vector being walked.
    const std::vector<Session *> members = roomIt->second.members;
    for (Session *member : members) {
        if (member != &session)
            member->send(packet);
    }
    if (m_bus)
        (void)m_bus->publish(session.roomKey, session.peerId, std::nullopt, packet);
}

void Hub::deliverRemote(const std::string &room, const std::optional<std::string> &target, const Outgoing &packet)
{
    const auto roomIt = m_rooms.find(room);
    if (roomIt == m_rooms.end())
        return;
    // No sender is skipped, since the sender lives on another instance.
    const std::vector<Session *> members = roomIt->second.members;
    for (Session *member : members) {
        if (!target || member->peerId == *target)
            member->send(packet);
    }
}

void Hub::remotePeerGone(const std::string &room, const std::string &peerId)
{
    const auto roomIt = m_rooms.find(room);
    if (roomIt == m_rooms.end() || roomIt->second.members.empty())
        return;
    Json bye;
    bye["type"] = "bye";
    bye["mid"] = peerId;
    // Every member shares the rid because the room key ends with it, so the first member's rid
    // serves for all.
    bye["rid"] = roomIt->second.members.front()->rid;
    deliverRemote(room, std::nullopt, messagePacket(bye));
}

std::size_t Hub::roomBacklog(const Session &session) const
{
    if (!session.joined())
        return 0;
    const auto it = m_rooms.find(session.roomKey);
    if (it == m_rooms.end())
        return 0;
    std::size_t most = 0;
    // The sender's own backlog is left out; only what waits for the others counts.
    for (const Session *member : it->second.members) {
        if (member != &session)
            most = std::max(most, member->outgoingCount());
    }
    return most;
}

void Hub::startSweep()
{
    m_sweepTimer.expires_after(std::chrono::seconds(1));
    // The callback captures the hub by pointer; stop() cancels the timer and sets m_stopped, which
    // ends the chain.
    m_sweepTimer.async_wait([this](boost::system::error_code ec) {
        if (ec || m_stopped)
            return;
        sweep();
        startSweep();
    });
}

void Hub::stop()
{
    // Set first so the sweep and pending bus callbacks that check it stop acting.
    m_stopped = true;
    m_sweepTimer.cancel();
    std::vector<std::shared_ptr<Session>> all;
    // close() erases from m_sessions through forget(), so the sessions are collected before any is
    // closed.
    for (auto &[sid, session] : m_sessions)
        all.push_back(session);
    for (auto &session : all)
        session->close("the server stops");
}

void Hub::sweep()
{
    const Limits &limits = m_config.limits;
    const auto now = SteadyClock::now();
    const auto systemNow = SystemClock::now();
    const auto idle = std::chrono::seconds(limits.idleTimeoutSeconds);
    std::vector<std::shared_ptr<Session>> all;
    all.reserve(m_sessions.size());
    for (auto &[sid, session] : m_sessions)
        all.push_back(session);
    for (auto &session : all) {
        // The idle time counts from creation, not from the last packet: a session that talks but
        // never joins is still closed.
        if (!session->joined() && now - session->created() > idle) {
            session->close("no room joined within the idle timeout");
        } else if (session->joined() && systemNow >= session->grantExpires) {
            // The error is queued before close, while send() still accepts packets; close then
            // wakes the transport, which can still drain it.
            session->sendError(401, "the credentials have expired");
            session->close("its room credentials expired");
        }
    }
}

} // namespace tablebee::server

// Asio 1.74 uses std::exchange in its coroutine support without including <utility>.
#include <utility>

#include "http_server.h"

#include "relay_text.h"
#include "site_address.h"
#include "write_gate.h"

#include "credentials.h"
#include "log.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <array>
#include <charconv>
#include <functional>

#include <netinet/in.h>
#include <sys/resource.h>
#include <unistd.h>
#include <sys/socket.h>

namespace tablebee::server {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace eio = protocol::eio;
using tcp = asio::ip::tcp;
using asio::awaitable;
using asio::use_awaitable;
using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;
using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

namespace {

constexpr std::size_t kHeaderLimit = 16 * 1024;
constexpr std::size_t kSmallBodyLimit = 16 * 1024;
// A websocket reader gives way (up to kMaxYieldRounds) while a member of its room has more
// than this many packets waiting.
constexpr std::size_t kBacklogToYield = 8;
constexpr int kMaxYieldRounds = 4;
// Room for the Engine.IO/Socket.IO framing and the escaping around one message.
constexpr std::uint64_t kFramingSlack = 64 * 1024;
// Messages from this size on are decoded and encoded on a worker thread: the event loop
// would otherwise be held for every other session for as long as the work takes.
constexpr std::size_t kOffLoopBytes = 64 * 1024;
// The most of a websocket message read in one round of the event loop.
constexpr std::size_t kReadSlice = 256 * 1024;
// The most packets of one session in one gathered write: with their headers, as many
// pieces as one system call takes.
constexpr std::size_t kMaxGathered = 32;
// Fewer packets than this waiting: the writer lets one more round of the event loop pass first.
constexpr std::size_t kGatherAtOnce = 8;

std::string_view sv(beast::string_view text) { return {text.data(), text.size()}; }

auto ecAwaitable(boost::system::error_code &ec) { return asio::redirect_error(use_awaitable, ec); }

void logException(std::exception_ptr e)
{
    if (!e)
        return;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception &x) {
        logLine(std::string("connection ended by an internal error: ") + x.what());
    }
}

std::string remoteText(const tcp::endpoint &endpoint)
{
    asio::ip::address address = endpoint.address();
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    return address.to_string();
}

Response makeResponse(const Request &request, http::status status, std::string_view contentType, std::string body)
{
    Response response{status, request.version()};
    response.set(http::field::server, "hive-server");
    response.set(http::field::content_type, beast::string_view(contentType.data(), contentType.size()));
    response.set(http::field::cache_control, "no-store");
    response.keep_alive(request.keep_alive());
    response.body() = std::move(body);
    response.prepare_payload();
    return response;
}

Response engineError(const Request &request, int code, std::string_view message)
{
    Json body;
    body["code"] = code;
    body["message"] = std::string(message);
    return makeResponse(request, http::status::bad_request, "application/json", protocol::sio::dumpJson(body));
}

/// Lowers the calling worker thread's priority, once: with the cores busy, the event loop
/// should get the processor ahead of a long decode, not take turns with it.
inline void yieldToEventLoop()
{
#ifdef __linux__
    thread_local bool lowered = false;
    if (!lowered) {
        lowered = true;
        // On Linux the priority of a thread id is that thread's alone.
        (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
    }
#endif
}

/// Runs `work` on the hub's worker threads; the awaiting coroutine resumes on its own
/// executor with the result. The work must touch no session or hub state.
template <typename F>
auto offLoop(Hub &hub, F work) -> awaitable<decltype(work())>
{
    // Written on the worker, read here after the resumption, which the executor orders after it.
    // (Named locals, no temporaries in the co_await expressions: GCC 12 destroys those twice.)
    std::optional<decltype(work())> result;
    auto job = [&result, work = std::move(work)]() mutable -> awaitable<void> {
        yieldToEventLoop();
        result.emplace(work());
        co_return;
    };
    auto done = asio::co_spawn(hub.workers(), std::move(job), use_awaitable);
    co_await std::move(done);
    co_return std::move(*result);
}

/// Marks a session as decoding for the life of a scope, however the scope ends.
struct DecodingMark {
    explicit DecodingMark(Session &session)
        : session(session)
    {
        session.beginDecoding();
    }
    ~DecodingMark() { session.endDecoding(); }
    DecodingMark(const DecodingMark &) = delete;
    DecodingMark &operator=(const DecodingMark &) = delete;
    Session &session;
};

/// Lets go of a packet that has been written. The last hold on a large one goes on a worker:
/// handing tens of megabytes back to the system takes milliseconds, which would hold every
/// session of the event loop.
void release(Hub &hub, Outgoing packet)
{
    constexpr std::size_t kLargeBytes = 1 << 20;
    if (packet && packet->size() >= kLargeBytes && packet.use_count() == 1)
        asio::post(hub.workers(), [packet = std::move(packet)]() mutable { packet.reset(); });
}

std::size_t bytesOf(const std::vector<Outgoing> &packets)
{
    std::size_t bytes = 0;
    for (const Outgoing &packet : packets)
        bytes += packet->size();
    return bytes;
}

std::string payloadOf(const std::vector<Outgoing> &packets)
{
    std::string body;
    for (const Outgoing &packet : packets) {
        body += std::to_string(eio::utf16Length(*packet));
        body += ':';
        body += *packet;
    }
    return body;
}

struct Target {
    std::string_view path;
    std::string_view query;
};

Target splitTarget(std::string_view target)
{
    const std::size_t q = target.find('?');
    if (q == std::string_view::npos)
        return {target, {}};
    return {target.substr(0, q), target.substr(q + 1)};
}

template <typename Stream>
void expireAfter(Stream &stream, std::chrono::steady_clock::duration d)
{
    beast::get_lowest_layer(stream).expires_after(d);
}

/// What a websocket runs on: the bare socket of a plain connection (a timed stream would be
/// moved with an allocation each time and its timers held for the connection's life, unused:
/// the websocket times itself), the TLS stream of a secure one.
template <typename Stream>
using WebSocketLayer = std::conditional_t<std::is_same_v<Stream, PlainStream>, tcp::socket, Stream>;

template <typename Stream>
WebSocketLayer<Stream> webSocketLayer(Stream &stream)
{
    if constexpr (std::is_same_v<Stream, PlainStream>)
        return std::move(stream.socket());
    else
        return std::move(stream);
}

template <typename Stream>
tcp::socket &socketOf(Stream &stream)
{
    if constexpr (std::is_same_v<Stream, tcp::socket>)
        return stream;
    else
        return beast::get_lowest_layer(stream).socket();
}

template <typename Stream>
awaitable<void> shutdownStream(Stream &stream)
{
    boost::system::error_code ec;
    if constexpr (std::is_same_v<Stream, TlsStream>) {
        expireAfter(stream, std::chrono::seconds(5));
        co_await stream.async_shutdown(ecAwaitable(ec));
    }
    socketOf(stream).shutdown(tcp::socket::shutdown_send, ec);
}

// Reads and drops the rest of a refused body (within a bound), so that the client, which
// is still sending it, gets to read our answer instead of a reset connection.
template <typename Stream>
awaitable<void> drainBody(Stream &stream, beast::flat_buffer &buffer, std::uint64_t remaining)
{
    boost::system::error_code ec;
    remaining -= std::min<std::uint64_t>(remaining, buffer.size());
    buffer.consume(buffer.size());
    expireAfter(stream, std::chrono::seconds(10));
    std::array<char, 16384> scratch{};
    while (remaining > 0) {
        const std::size_t n = co_await stream.async_read_some(asio::buffer(scratch), ecAwaitable(ec));
        if (ec)
            break;
        remaining -= std::min<std::uint64_t>(remaining, n);
    }
}

} // namespace

struct HttpServer::Impl {
    HttpServer &server;

    Hub &hub() { return server.m_hub; }
    const ServerConfig &config() { return server.m_config; }

    bool isSocketIoPath(std::string_view path)
    {
        const std::string &base = config().publicPath;
        return path == base || (path.size() == base.size() + 1 && path.starts_with(base) && path.back() == '/');
    }

    // ------------------------------------------------------------ polling

    /// One message packet of `bytes` of a session, decoded on a worker when it is large.
    /// `takeText` hands over its text, once; on a worker, it may first have to gather it.
    awaitable<void> receiveMessage(std::shared_ptr<Session> session, std::size_t bytes,
                                   std::function<std::string()> takeText)
    {
        if (!session->admitMessage(bytes, false))
            co_return;
        const Sender sender = session->sender();
        if (bytes < kOffLoopBytes) {
            session->act(decodeInbound(takeText(), sender), sender);
            co_return;
        }
        // The text goes as soon as it is decoded, on the worker. Tens of megabytes take a
        // while on a small or busy machine: the sender is not taken for silent meanwhile.
        auto decode = [takeText = std::move(takeText), sender]() mutable { return decodeInbound(takeText(), sender); };
        auto decoding = offLoop(hub(), std::move(decode));
        Inbound inbound;
        {
            const DecodingMark mark(*session);
            inbound = co_await std::move(decoding);
        }
        session->act(std::move(inbound), sender);
    }

    awaitable<Response> poll(Request &request, std::string_view query, const std::string &remote)
    {
        const auto sid = queryValue(query, "sid");
        if (!sid) {
            if (request.method() != http::verb::get)
                co_return engineError(request, 2, "Bad handshake method");
            auto session = hub().open(Session::Transport::Polling, remote);
            if (!session)
                co_return makeResponse(request, http::status::service_unavailable, "application/json",
                                       R"({"code":503,"message":"server busy"})");
            co_return makeResponse(request, http::status::ok, "text/plain; charset=UTF-8",
                                   payloadOf(session->takeOutgoing()));
        }
        auto session = hub().find(*sid);
        if (!session || session->transport() != Session::Transport::Polling)
            co_return engineError(request, 1, "Session ID unknown");
        if (session->heartbeatOverdue()) {
            // Its timer is due too: a late request does not bring the session back.
            session->close("ping timeout");
            co_return engineError(request, 1, "Session ID unknown");
        }

        if (request.method() == http::verb::post) {
            const bool binary = request[http::field::content_type] == "application/octet-stream";
            auto body = std::make_shared<const std::string>(std::move(request.body()));
            auto decode = [binary](const std::string &text) {
                return binary ? eio::decodeBinaryPayload(text) : eio::decodePayload(text);
            };
            std::optional<protocol::Decoded<std::vector<eio::Packet>>> packets;
            if (body->size() < kOffLoopBytes) {
                packets.emplace(decode(*body));
            } else {
                auto decoding = offLoop(hub(), [body, decode] { return decode(*body); });
                packets.emplace(co_await std::move(decoding));
            }
            if (!*packets) {
                session->refuseTransportInput(packets->error());
                co_return engineError(request, 3, "Bad request");
            }
            body.reset();
            for (eio::Packet &packet : packets->value()) {
                if (session->isClosed())
                    break;
                if (packet.type != eio::PacketType::Message || packet.binary) {
                    session->receive(packet);
                    continue;
                }
                auto text = std::make_shared<std::string>(std::move(packet.data));
                const std::size_t bytes = text->size();
                auto receiving = receiveMessage(session, bytes, [text] { return std::move(*text); });
                co_await std::move(receiving);
            }
            co_return makeResponse(request, http::status::ok, "text/html", "ok");
        }
        if (request.method() != http::verb::get)
            co_return engineError(request, 2, "Bad request method");
        if (session->pollPending) {
            session->refuseTransportInput("a second poll while one is pending");
            co_return engineError(request, 3, "Bad request");
        }

        // Long poll: answer as soon as there is something to say, or when the client's
        // heartbeat is overdue (then the session has closed anyway).
        session->pollPending = true;
        const Limits &limits = config().limits;
        const auto deadline = SteadyClock::now() + std::chrono::milliseconds(limits.pingIntervalMs + limits.pingTimeoutMs);
        while (!session->isClosed() && !session->hasOutgoing() && !session->pollReleased
               && session->transport() == Session::Transport::Polling) {
            boost::system::error_code ec;
            session->pollWake().expires_at(deadline);
            co_await session->pollWake().async_wait(ecAwaitable(ec));
            if (!ec)
                break;
        }
        session->pollPending = false;
        std::string body;
        if (session->hasOutgoing()) {
            std::vector<Outgoing> packets = session->takeOutgoing();
            if (bytesOf(packets) < kOffLoopBytes) {
                body = payloadOf(packets);
            } else {
                auto encoding = offLoop(hub(), [packets = std::move(packets)] { return payloadOf(packets); });
                body = co_await std::move(encoding);
            }
        }
        // A session the client closed ends its pending poll with a noop; one the server
        // closed tells the client so.
        if (session->isClosed() && !session->closedByClient())
            body += "1:1";
        if (body.empty())
            body = "1:6";
        co_return makeResponse(request, http::status::ok, "text/plain; charset=UTF-8", std::move(body));
    }

    // ------------------------------------------------------------ websocket

    /// Writes a session's packets as websocket frames of our own: the packets waiting when
    /// a write starts (up to kMaxGathered) go out in one gathered write, each as its header
    /// and its shared text, uncopied, and each as one frame however large (standard clients
    /// take at most 16,384 frames of one message).
    template <typename Stream>
    awaitable<void> writeLoop(std::shared_ptr<websocket::stream<WriteGate<Stream>>> ws, std::shared_ptr<Session> session)
    {
        boost::system::error_code ec;
        WriteGate<Stream> &gate = ws->next_layer();
        // Kept from one write to the next: a busy connection writes tens of thousands of times
        // a second.
        std::vector<Outgoing> packets;
        std::vector<FrameHeader> headers;
        std::vector<asio::const_buffer> buffers;
        bool deferred = false; // this round's packets waited for one more round
        while (true) {
            if (!deferred && session->hasOutgoing() && session->outgoingCount() < kGatherAtOnce) {
                // A few packets: one more round of the event loop lets the readers add what
                // they bring, so that a busy connection takes more packets per system call
                // (on loopback the call, not its bytes, is the cost). An idle loop goes round
                // in microseconds.
                deferred = true;
                co_await asio::post(co_await asio::this_coro::executor, use_awaitable);
                continue;
            }
            deferred = false;
            if (session->hasOutgoing()) {
                // The stream's own writes (a pong, a close) are whole frames; ours wait for
                // them to end, and theirs for ours.
                while (gate.streamWriting())
                    co_await gate.asyncWaitIdle(ecAwaitable(ec));
                if (!ws->is_open()) {
                    // A close frame is in or out: nothing may follow it.
                    session->close("transport closed");
                    co_return;
                }
                const std::size_t count = std::min(session->outgoingCount(), kMaxGathered);
                packets.clear();
                headers.clear();
                buffers.clear();
                packets.reserve(count);
                headers.reserve(count);
                buffers.reserve(2 * count);
                for (std::size_t i = 0; i < count; ++i) {
                    packets.push_back(session->popOutgoing());
                    headers.emplace_back(packets.back()->size());
                    buffers.emplace_back(headers.back().bytes.data(), headers.back().size);
                    buffers.emplace_back(packets.back()->data(), packets.back()->size());
                }
                gate.beginGathered();
                co_await asio::async_write(gate.next_layer(), buffers, ecAwaitable(ec));
                gate.endGathered();
                for (Outgoing &packet : packets)
                    release(hub(), std::move(packet));
                packets.clear();
                if (ec) {
                    session->close("websocket write failed");
                    co_return;
                }
                continue;
            }
            if (session->isClosed()) {
                while (gate.streamWriting())
                    co_await gate.asyncWaitIdle(ecAwaitable(ec));
                if (ws->is_open())
                    co_await ws->async_close(websocket::close_code::normal, ecAwaitable(ec));
                co_return;
            }
            session->socketWake().expires_at(SteadyClock::time_point::max());
            co_await session->socketWake().async_wait(ecAwaitable(ec));
        }
    }

    template <typename Stream>
    awaitable<void> runWebSocket(Stream stream, Request request, std::string remote)
    {
        const Target target = splitTarget(sv(request.target()));
        const auto version = queryValue(target.query, "EIO");
        const auto transport = queryValue(target.query, "transport");
        const auto sid = queryValue(target.query, "sid");
        std::shared_ptr<Session> session;
        std::optional<Response> refusal;
        if (!version || *version != "3")
            refusal = engineError(request, 5, "Unsupported protocol version");
        else if (!transport || *transport != "websocket")
            refusal = engineError(request, 0, "Transport unknown");
        else if (sid) {
            session = hub().find(*sid);
            if (session && session->heartbeatOverdue())
                session->close("ping timeout");
            if (!session || session->isClosed() || session->transport() != Session::Transport::Polling
                || session->upgrading)
                refusal = engineError(request, 1, "Session ID unknown");
        }
        if (refusal) {
            boost::system::error_code ec;
            refusal->keep_alive(false);
            co_await http::async_write(stream, *refusal, ecAwaitable(ec));
            co_await shutdownStream(stream);
            co_return;
        }

        auto ws = std::make_shared<websocket::stream<WriteGate<Stream>>>(std::move(stream));
        if constexpr (!std::is_same_v<Stream, tcp::socket>)
            beast::get_lowest_layer(*ws).expires_never();
        // The handshakes are timed, an open connection is not: its session's heartbeat closes a
        // silent one, and the closing handshake is timed again. (An idle timer would be set
        // anew, a system call and a cancelled wait, for every message read.)
        websocket::stream_base::timeout timeouts = websocket::stream_base::timeout::suggested(beast::role_type::server);
        timeouts.idle_timeout = websocket::stream_base::none();
        ws->set_option(timeouts);
        ws->read_message_max(readLimit(session.get()));
        ws->set_option(websocket::stream_base::decorator(
            [](websocket::response_type &response) { response.set(http::field::server, "hive-server"); }));
        boost::system::error_code ec;
        co_await ws->async_accept(request, ecAwaitable(ec));
        // The request's fields are heap pieces that this frame would hold for the life of
        // the connection (the query's views into it are not used from here on).
        request = Request();
        if (ec)
            co_return;

        beast::multi_buffer buffer; // the probe's small messages
        if (session) {
            // Upgrade of a polling session: "2probe" is answered on this socket, the
            // pending poll is let go, and "5" moves the session here.
            session->upgrading = true;
            while (true) {
                co_await ws->async_read(buffer, ecAwaitable(ec));
                if (ec || session->isClosed()) {
                    session->upgrading = false;
                    session->pollReleased = false;
                    co_return;
                }
                const std::string text = beast::buffers_to_string(buffer.data());
                buffer.consume(buffer.size());
                auto packet = eio::decodePacket(text);
                if (packet && packet.value().type == eio::PacketType::Ping && packet.value().data == "probe") {
                    ws->text(true);
                    co_await ws->async_write(asio::buffer(std::string_view("3probe")), ecAwaitable(ec));
                    session->releasePoll();
                } else if (packet && packet.value().type == eio::PacketType::Upgrade) {
                    session->completeUpgrade();
                    break;
                } else {
                    session->upgrading = false;
                    session->pollReleased = false;
                    logLine("session " + session->tag() + ": upgrade refused: unexpected packet");
                    co_await ws->async_close(websocket::close_code::protocol_error, ecAwaitable(ec));
                    co_return;
                }
            }
        } else {
            session = hub().open(Session::Transport::WebSocket, remote);
            if (!session) {
                co_await ws->async_close(websocket::close_code::try_again_later, ecAwaitable(ec));
                co_return;
            }
        }

        asio::co_spawn(server.m_io, writeLoop(ws, session), logException);
        // The reader too: this frame, with the handshake's request and buffers, goes.
        asio::co_spawn(server.m_io, readLoop(std::move(ws), std::move(session)), logException);
    }

    /// Until the session joins a room only small messages are read: a larger one closes the
    /// connection as soon as its frame header is in, before any of it is read.
    std::uint64_t readLimit(const Session *session)
    {
        return session && session->joined() ? config().limits.maxMessageBytes + kFramingSlack
                                            : config().limits.maxMessageBytesBeforeJoin + 1;
    }

    template <typename Stream>
    awaitable<void> readLoop(std::shared_ptr<websocket::stream<WriteGate<Stream>>> ws, std::shared_ptr<Session> session)
    {
        boost::system::error_code ec;
        // In pieces: a large message grows it without copying what is in already.
        beast::multi_buffer buffer;
        while (true) {
            ws->read_message_max(readLimit(session.get()));
            // A message is read a slice per round of the event loop: unmasking and checking
            // all that one socket read brings in of a large message (megabytes) would hold
            // every other session meanwhile.
            do {
                co_await ws->async_read_some(buffer, kReadSlice, ecAwaitable(ec));
                // A message still arriving shows the client alive: on a slow uplink a large
                // one takes longer than the heartbeat's deadline, its ping queued behind it.
                if (!ec && !ws->is_message_done())
                    session->touch();
            } while (!ec && !ws->is_message_done());
            if (ec) {
                if (ec == websocket::error::message_too_big)
                    session->close("a websocket message over the size limit");
                else
                    session->close("transport closed");
                break;
            }
            if (session->isClosed()) {
                // Keep reading until the closing handshake ends the connection.
                buffer.consume(buffer.size());
                continue;
            }
            const std::size_t size = buffer.size();
            const char first = size == 0 ? '\0' : *static_cast<const char *>(beast::buffers_front(buffer.cdata()).data());
            if (ws->got_text() && size >= kOffLoopBytes && first == '4') {
                // A large message: its pieces go to the worker, which joins them into one
                // text there; a fresh buffer reads on.
                auto pieces = std::make_shared<beast::multi_buffer>(std::move(buffer));
                buffer = beast::multi_buffer();
                auto takeText = [pieces]() {
                    // One text without the Engine.IO type, with the room its reading needs.
                    beast::buffers_suffix<beast::multi_buffer::const_buffers_type> rest(pieces->cdata());
                    rest.consume(1);
                    std::string text;
                    text.reserve(pieces->size() - 1 + kMessageTextSlack);
                    text.resize(pieces->size() - 1);
                    asio::buffer_copy(asio::buffer(text), rest);
                    *pieces = beast::multi_buffer();
                    return text;
                };
                auto receiving = receiveMessage(session, size - 1, std::move(takeText));
                co_await std::move(receiving);
            } else if (ws->got_text() && first == '4') {
                // A message: its text without the Engine.IO type, copied once, with the room
                // its reading needs.
                std::string text;
                text.reserve(size - 1 + kMessageTextSlack);
                text.resize(size - 1);
                beast::buffers_suffix<beast::multi_buffer::const_buffers_type> rest(buffer.cdata());
                rest.consume(1);
                asio::buffer_copy(asio::buffer(text), rest);
                buffer.consume(buffer.size());
                if (session->admitMessage(text.size(), false)) {
                    const Sender sender = session->sender();
                    session->act(decodeInbound(std::move(text), sender), sender);
                }
            } else if (!ws->got_text() && size != 0 && first == char(eio::PacketType::Message)) {
                // Refused whatever its size: not worth a copy.
                buffer.consume(buffer.size());
                (void)session->admitMessage(size - 1, true);
            } else {
                const std::string data = beast::buffers_to_string(buffer.cdata());
                buffer.consume(buffer.size());
                auto packet = ws->got_text() ? eio::decodePacket(data) : eio::decodeBinaryFrame(data);
                if (!packet) {
                    session->refuseTransportInput(packet.error());
                    continue;
                }
                session->receive(packet.value());
            }
            // Read the next message into fresh memory: the piece kept for reuse would be held
            // for as long as the connection waits for its next message, mostly idle.
            buffer.shrink_to_fit();
            // A reader takes one message per round of the event loop and fans it out to the
            // room, while each writer sends one gathered write per round: under overload the outboxes
            // would grow without bound. So the reader gives way while a member of its room is
            // behind, for a few rounds at most (a member that stopped reading must not hold
            // the others up); the excess waits in the senders' sockets, where TCP slows them.
            for (int round = 0; round < kMaxYieldRounds && hub().roomBacklog(*session) > kBacklogToYield; ++round) {
                const auto executor = co_await asio::this_coro::executor;
                co_await asio::post(executor, use_awaitable);
            }
        }
    }

    // ------------------------------------------------------------ HTTP

    // `lookup`: what the public-IP lookup answers this connection's caller.
    awaitable<Response> route(Request &request, const std::string &remote, const std::string &lookup)
    {
        const Target target = splitTarget(sv(request.target()));
        if (isSocketIoPath(target.path)) {
            const auto version = queryValue(target.query, "EIO");
            const auto transport = queryValue(target.query, "transport");
            if (!version || *version != "3")
                co_return engineError(request, 5, "Unsupported protocol version");
            if (!transport || *transport != "polling" || queryValue(target.query, "j"))
                co_return engineError(request, 0, "Transport unknown");
            co_return co_await poll(request, target.query, remote);
        }
        if (request.method() != http::verb::get)
            co_return makeResponse(request, http::status::method_not_allowed, "text/plain", "method not allowed\n");
        if (target.path == "/ip") {
            const auto format = queryValue(target.query, "format");
            if (format && *format == "json") {
                Json body;
                body["ip"] = lookup;
                co_return makeResponse(request, http::status::ok, "application/json", body.dump());
            }
            co_return makeResponse(request, http::status::ok, "text/plain", lookup);
        }
        if (target.path.starts_with("/api/")) {
            HttpAnswer answer = answerRoomRequest(sv(request.target()), config(), hub().signer(), SystemClock::now());
            logLine(answer.logLine + " (from " + remote + ")");
            co_return makeResponse(request, http::status(answer.status), "application/json", std::move(answer.body));
        }
        co_return makeResponse(request, http::status::not_found, "text/plain", "not found\n");
    }

    template <typename Stream>
    awaitable<void> serve(Stream stream, std::string remote, std::string lookup)
    {
        beast::flat_buffer buffer;
        boost::system::error_code ec;
        while (true) {
            http::request_parser<http::string_body> parser;
            parser.header_limit(kHeaderLimit);
            // Beast checks a declared length against the limit as soon as the header is in,
            // so the limit starts at the largest body and is lowered for other requests.
            parser.body_limit(config().limits.maxMessageBytes + kFramingSlack);
            expireAfter(stream, std::chrono::seconds(config().limits.idleTimeoutSeconds));
            co_await http::async_read_header(stream, buffer, parser, ecAwaitable(ec));
            bool tooLarge = ec == http::error::body_limit;
            if (ec && !tooLarge)
                break;
            const Target target = splitTarget(sv(parser.get().target()));
            const bool socketIo = isSocketIoPath(target.path);
            const auto sid = socketIo ? queryValue(target.query, "sid") : std::nullopt;
            std::uint64_t bodyLimit = kSmallBodyLimit;
            if (socketIo && parser.get().method() == http::verb::post) {
                // A session takes large bodies only once it has joined a room.
                const auto session = sid ? hub().find(*sid) : nullptr;
                bodyLimit = session && session->joined() ? config().limits.maxMessageBytes + kFramingSlack
                                                         : config().limits.maxMessageBytesBeforeJoin + 1024;
            }
            if (!tooLarge) {
                if (parser.content_length().value_or(0) > bodyLimit)
                    tooLarge = true;
                else
                    parser.body_limit(bodyLimit);
            }
            if (!tooLarge) {
                co_await http::async_read(stream, buffer, parser, ecAwaitable(ec));
                tooLarge = ec == http::error::body_limit;
                if (ec && !tooLarge)
                    break;
            }
            if (tooLarge) {
                if (sid) {
                    if (auto session = hub().find(*sid))
                        session->refuse(413, "message larger than the server accepts");
                }
                logLine("refused a request body over the size limit from " + remote);
                // The parser stops before taking the length when it is over the limit: read the field.
                const std::string declared(sv(parser.get()[http::field::content_length]));
                std::uint64_t length = 0;
                const bool known = !declared.empty()
                                   && std::from_chars(declared.data(), declared.data() + declared.size(), length).ec == std::errc();
                // Drained within a bound, so that no one can make the server read much for nothing.
                if (known && length <= std::max<std::uint64_t>(4 * bodyLimit, 1u << 20))
                    co_await drainBody(stream, buffer, length);
                Response response{http::status::payload_too_large, parser.get().version()};
                response.set(http::field::server, "hive-server");
                response.set(http::field::content_type, "text/plain");
                response.body() = "too large\n";
                response.keep_alive(false);
                response.prepare_payload();
                co_await http::async_write(stream, response, ecAwaitable(ec));
                break;
            }
            Request request = parser.release();
            if (websocket::is_upgrade(request)) {
                if (socketIo) {
                    // The websocket runs on in coroutines of its own: this frame, with its
                    // buffers, goes.
                    asio::co_spawn(server.m_io, runWebSocket(webSocketLayer(stream), std::move(request), std::move(remote)),
                                   logException);
                    co_return;
                }
                Response response = makeResponse(request, http::status::not_found, "text/plain", "not found\n");
                response.keep_alive(false);
                co_await http::async_write(stream, response, ecAwaitable(ec));
                break;
            }
            beast::get_lowest_layer(stream).expires_never();
            Response response = co_await route(request, remote, lookup);
            expireAfter(stream, std::chrono::seconds(30));
            co_await http::async_write(stream, response, ecAwaitable(ec));
            if (ec || !response.keep_alive())
                break;
        }
        co_await shutdownStream(stream);
    }

    awaitable<void> serveTls(tcp::socket socket, std::string remote, std::string lookup)
    {
        TlsStream stream(std::move(socket), *server.m_tls);
        expireAfter(stream, std::chrono::seconds(30));
        boost::system::error_code ec;
        co_await stream.async_handshake(asio::ssl::stream_base::server, ecAwaitable(ec));
        if (ec)
            co_return;
        co_await serve(std::move(stream), std::move(remote), std::move(lookup));
    }

    awaitable<void> acceptLoop()
    {
        while (true) {
            boost::system::error_code ec;
            tcp::socket socket = co_await server.m_acceptor.async_accept(ecAwaitable(ec));
            if (ec == asio::error::operation_aborted || !server.m_acceptor.is_open())
                co_return;
            if (ec) {
                // Out of descriptors, most likely: wait instead of spinning.
                logLine("accept failed: " + ec.message());
                asio::steady_timer pause(server.m_io, std::chrono::milliseconds(100));
                co_await pause.async_wait(ecAwaitable(ec));
                continue;
            }
            socket.set_option(tcp::no_delay(true), ec);
            const tcp::endpoint caller = socket.remote_endpoint(ec);
            const std::string remote = remoteText(caller);
            std::string lookup = lookupAnswer(caller.address(), socket.local_endpoint(ec).address(), config());
            if (server.m_tls)
                asio::co_spawn(server.m_io, serveTls(std::move(socket), remote, std::move(lookup)), logException);
            else
                asio::co_spawn(server.m_io, serve(PlainStream(std::move(socket)), remote, std::move(lookup)), logException);
        }
    }
};

HttpServer::HttpServer(asio::io_context &io, Hub &hub, const ServerConfig &config)
    : m_io(io)
    , m_hub(hub)
    , m_config(config)
    , m_acceptor(io)
{
}

bool HttpServer::start(std::string &error)
{
    boost::system::error_code ec;
    if (m_config.tls()) {
        m_tls.emplace(asio::ssl::context::tls_server);
        m_tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2
                           | asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
        m_tls->use_certificate_chain_file(m_config.certificateFile->string(), ec);
        if (ec) {
            error = "cannot load the certificate " + m_config.certificateFile->string() + ": " + ec.message();
            return false;
        }
        m_tls->use_private_key_file(m_config.privateKeyFile->string(), asio::ssl::context::pem, ec);
        if (ec) {
            error = "cannot load the private key " + m_config.privateKeyFile->string() + ": " + ec.message();
            return false;
        }
    }
    const auto address = asio::ip::make_address(m_config.listenAddress, ec);
    if (ec) {
        error = "listen.address is not an IP address";
        return false;
    }
    const tcp::endpoint endpoint(address, m_config.listenPort);
    m_acceptor.open(endpoint.protocol(), ec);
    if (!ec)
        m_acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec)
        m_acceptor.bind(endpoint, ec);
    if (!ec)
        m_acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        error = "cannot listen on " + m_config.listenAddress + ":" + std::to_string(m_config.listenPort) + ": " + ec.message();
        return false;
    }
    m_impl = std::make_shared<Impl>(Impl{*this});
    asio::co_spawn(m_io, m_impl->acceptLoop(), logException);
    logLine("hive-server listening on " + m_config.listenAddress + ":" + std::to_string(port()) + " ("
            + (m_tls ? "https" : "http") + "), Socket.IO at " + m_config.publicPath);
    return true;
}

void HttpServer::stop()
{
    boost::system::error_code ec;
    m_acceptor.close(ec);
}

std::uint16_t HttpServer::port() const
{
    boost::system::error_code ec;
    return m_acceptor.local_endpoint(ec).port();
}

} // namespace tablebee::server

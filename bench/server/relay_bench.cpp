// The load side of the relay benchmark: many Engine.IO 3 websocket clients in rooms, all on
// one io_context thread, against hive-server or the Node baseline relay. One scenario per run;
// it prints one tab-separated row of figures (bench/server/run.sh starts the servers and
// gathers the rows into a table).
//
//   bench_hive_relay --server hive|node --port P --pid PID --scenario relay|large|hold|stall
//                    [--hive-config FILE] [--rooms N] [--clients N] [--rate MSG_PER_S]
//                    [--seconds S] [--size BYTES] [--bytes BYTES] [--repeat N] [--anonymous 0|1]
//                    [--port2 P --pid2 PID --redis-pid PID]
//
// With --port2, every other client of a room connects to a second hive-server instance that
// shares the rooms with the first through Redis: the relay row then counts the CPU of both
// instances and of Redis (each apart in the notes), the memory column being the first's.
//
// "stall": one pair of clients times its own messages (--rate a second) while another
// connection sends one message of --bytes: anonymous (never joins), or joined to a room of
// --clients members. Prints the longest and the median time of the pair's messages over that
// while, and the server's resident memory at its peak.
//
// Latency is send to receive within this process: each message carries the steady-clock
// time at which its write began. Server CPU and memory come from /proc/<pid>.

// Asio 1.74 uses std::exchange in its coroutine support without including <utility>.
#include <utility>

#include "credentials.h"
#include "protocol/engine_io.h"
#include "server_config.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using asio::awaitable;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;
using namespace std::chrono_literals;

// Every timestamp in a run is microseconds since this point. Sender and receiver are both this
// process, so the same epoch on both sides turns the difference of two stamps into a latency.
const Clock::time_point kEpoch = Clock::now();
// The Engine.IO 3 websocket transport is requested directly, with no polling handshake first.
constexpr std::string_view kSocketIoPath = "/hive/socket.io/?EIO=3&transport=websocket";
// connectAll spawns no further client while this many are still counted as connecting, which
// bounds the handshakes under way at once.
constexpr std::size_t kMaxConnecting = 64;

std::uint64_t microsSinceEpoch(Clock::time_point t)
{
    // Truncates to whole microseconds; this is the unit of the "bt" stamp that messageFrame writes
    // and sentTimeOf reads back.
    return std::uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(t - kEpoch).count());
}

// A completion token that stores the error in `ec` instead of throwing, so each coroutine checks
// `ec` after every co_await.
auto ecAwaitable(boost::system::error_code &ec) { return asio::redirect_error(asio::use_awaitable, ec); }

enum class ServerKind { Hive, Node };

// The defaults apply when a flag is absent; parseArguments rejects a missing port or pid, a rate
// of zero or less, fewer than two clients, or fewer than one room.
struct Options {
    ServerKind server = ServerKind::Hive;
    std::uint16_t port = 0;
    int pid = 0;
    std::string scenario;
    std::string hiveConfig;
    int rooms = 1;
    int clients = 4;
    double rate = 50;
    double seconds = 10;
    std::size_t size = 300;
    // 20'000'000 is the message size of the large and stall scenarios.
    std::size_t bytes = 20'000'000;
    int repeat = 3;
    bool anonymous = false;
    std::uint16_t port2 = 0; ///< a second instance sharing rooms with the first (0: none)
    int pid2 = 0;
    int redisPid = 0;
};

// ------------------------------------------------------------------ the server process

struct ProcessSample {
    double cpuSeconds = 0; ///< user + system time so far
    double rssMb = 0;      ///< VmRSS
    double hwmMb = 0;      ///< VmHWM, the peak resident size
    bool ok = false;
};

// Returns all zeros with ok false when /proc/<pid>/stat cannot be read, as for a pid of 0. That is
// how the samples of a second instance and of Redis read when --port2 is not given.
ProcessSample sampleProcess(int pid)
{
    ProcessSample sample;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return sample;
    // The command name may hold spaces; the fields after it are space-separated, utime
    // and stime being the 12th and 13th after the closing parenthesis.
    const std::size_t paren = line.rfind(')');
    if (paren == std::string::npos)
        return sample;
    // paren + 2 skips ") ", so field 1 here is the process state. utime and stime then fall on
    // fields 12 and 13, and only those two are summed.
    std::istringstream fields(line.substr(paren + 2));
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i >= 12)
            ticks += std::stod(field);
    }
    // Clock ticks to seconds: for example, 250 ticks at 100 ticks a second give 2.5 s.
    sample.cpuSeconds = ticks / double(sysconf(_SC_CLK_TCK));
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    while (std::getline(status, line)) {
        // A status line reads like "VmRSS:    20480 kB". stod skips the spaces and stops before "
        // kB", and dividing by 1024 gives MB, here 20.0.
        auto kb = [&](std::string_view key) { return std::stod(line.substr(key.size())) / 1024.0; };
        if (line.starts_with("VmRSS:"))
            sample.rssMb = kb("VmRSS:");
        else if (line.starts_with("VmHWM:"))
            sample.hwmMb = kb("VmHWM:");
    }
    // ok is set once stat was read, even if status had neither line and the memory figures stay 0.
    sample.ok = true;
    return sample;
}

/// This process's own user + system time: tells whether the load side kept up.
double ownCpuSeconds()
{
    rusage usage{};
    // Covers every thread of this process; the client loop runs on one.
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// ------------------------------------------------------------------ clients

/// What every client of one run adds to, and what the scenario tells them.
struct Run {
    // Writers send scheduled messages only while this is set, and onMessage counts
    // deliveredWhileLoading only while it is set.
    bool loading = false;
    // Set by shutdown: writers stop, and connections that end afterwards are not reported as lost.
    bool stopping = false;
    // A writer's first scheduled send is at loadStart + its client's sendOffset.
    Clock::time_point loadStart;
    std::uint64_t sent = 0;
    std::uint64_t skipped = 0;  ///< sends given up because the client fell behind its schedule
    std::uint64_t expected = 0; ///< deliveries the sent messages should make
    std::uint64_t delivered = 0;
    std::uint64_t deliveredWhileLoading = 0;
    std::uint64_t serverErrors = 0;
    // Every timed delivery, including those that arrive during drain after the load has stopped.
    std::vector<std::uint32_t> latencyUs;
    std::vector<std::uint32_t> goodLatencyUs; ///< of the clients marked `timed`
    // runClient adds to `connecting` when it starts. A client then moves to `ready` in onMessage,
    // or to `failed`, and connectAll waits until ready + failed equals the number of clients.
    std::size_t connecting = 0;
    std::size_t ready = 0;
    std::size_t failed = 0;
    // Only the first failure is kept; see fail.
    std::string firstFailure;
};

enum class ClientState { Connecting, Joined, Gone };

// Owned through unique_ptr in m_clients, so its address stays fixed for the coroutines that hold
// references to it.
struct Client {
    Client(asio::io_context &io, int index, std::string room, int roomSize)
        : index(index)
        , room(std::move(room))
        , roomSize(roomSize)
        , stream(io)
        , wake(io)
    {
    }
    // The client's position in m_clients: its parity chooses the instance in portOf, and the Node
    // join uses it for the uid.
    int index;
    std::string room;
    // Members of the room including this client: each message it sends should be delivered
    // roomSize - 1 times.
    int roomSize;
    ClientState state = ClientState::Connecting;
    /// Beast for the room request and the upgrade; websocket frames are read and written on
    /// the socket directly, so that one read takes everything that has arrived.
    beast::tcp_stream stream;
    // Bytes read but not yet taken as frames, starting with whatever followed the upgrade answer.
    beast::flat_buffer received;
    std::string fragments; ///< a message that arrives in several frames, so far
    // The writer sleeps on this timer. Cancelling it wakes the writer early to look again at the
    // queue, the load state or `closed`.
    asio::steady_timer wake;
    std::deque<std::string> queue; ///< websocket frames to write before anything else
    std::string join;              ///< the joinRoom event, sent once the namespace is connected
    bool sentJoin = false;
    // Kept until the open packet gives the server's value.
    Clock::duration pingInterval = 25s;
    // A random phase within one send period, so that the clients of a run do not all send at the
    // same instant.
    Clock::duration sendOffset{};
    std::uint32_t seq = 0;
    // The xorshift state for masks. connectAll makes it odd, hence never zero: xorshift turns a
    // zero state into zero for good.
    std::uint32_t maskSeed;
    // Timed messages received. The large and stall scenarios poll this to see a delivery.
    std::uint64_t messages = 0;
    std::uint32_t lastLatencyUs = 0;
    // Set on a close frame, an Engine.IO close, a refused join or a failed read. The read loop and
    // the writer both end on it.
    bool closed = false;
    bool sends = true;      ///< sends the scenario's load
    bool timed = false;     ///< its deliveries are the ones the stall scenario times
    bool anonymous = false; ///< never joins: counts as ready once the namespace is connected
};

/// A client's websocket frame (FIN, masked) of one text message or control payload.
std::string clientFrame(std::string_view payload, std::uint32_t &seed, std::uint8_t opcode = 1)
{
    std::string frame;
    // 14 is the longest header: 2 bytes, 8 length bytes and 4 mask bytes.
    frame.reserve(payload.size() + 14);
    frame += char(0x80 | opcode);
    const std::uint64_t n = payload.size();
    if (n < 126) {
        frame += char(0x80 | n);
    } else if (n <= 0xFFFF) {
        frame += char(0x80 | 126);
        frame += char(n >> 8);
        frame += char(n & 0xFF);
    } else {
        frame += char(0x80 | 127);
        for (int shift = 56; shift >= 0; shift -= 8)
            frame += char((n >> shift) & 0xFF);
    }
    // xorshift: masks need not be secret here, only present.
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    // The mask bytes are taken from the seed low byte first.
    const std::array<char, 4> mask{char(seed), char(seed >> 8), char(seed >> 16), char(seed >> 24)};
    frame.append(mask.data(), mask.size());
    const std::size_t start = frame.size();
    frame.append(payload);
    for (std::size_t i = 0; i < payload.size(); ++i)
        frame[start + i] ^= mask[i & 3];
    return frame;
}

/// One server frame at the start of `data` (servers never mask); none while incomplete.
struct ServerFrame {
    bool fin = false;
    std::uint8_t opcode = 0;
    std::string_view payload;
    std::size_t size = 0; ///< header and payload
    std::size_t needed = 0; ///< when incomplete and the header is in: the whole frame's size
};

// Returns size 0 while the frame is incomplete; `needed` is set only once the header and its
// extended length have arrived. The mask bit is ignored, so a masked frame would be misread.
ServerFrame parseServerFrame(std::string_view data)
{
    ServerFrame frame;
    if (data.size() < 2)
        return frame;
    const auto byte = [&](std::size_t i) { return std::uint8_t(data[i]); };
    std::size_t header = 2;
    std::uint64_t length = byte(1) & 0x7F;
    if (length == 126) {
        if (data.size() < 4)
            return frame;
        length = (std::uint64_t(byte(2)) << 8) | byte(3);
        header = 4;
    } else if (length == 127) {
        if (data.size() < 10)
            return frame;
        length = 0;
        for (std::size_t i = 2; i < 10; ++i)
            length = (length << 8) | byte(i);
        header = 10;
    }
    // Cannot wrap, because the branches above already made sure that data.size() >= header. For
    // example, a 127 header announcing 100000 bytes with 5000 bytes in gives needed = 100010.
    if (data.size() - header < length) {
        frame.needed = header + length;
        return frame;
    }
    frame.fin = (byte(0) & 0x80) != 0;
    frame.opcode = byte(0) & 0x0F;
    // The payload is a view into `data`, valid only while the caller's buffer is unchanged.
    frame.payload = data.substr(header, length);
    frame.size = header + length;
    return frame;
}

/// One "message" event of `padBytes` filler, stamped with the time now. The timestamp comes
/// last so that it is taken after the filler is in place, and found from the end.
std::string messageFrame(std::uint32_t seq, std::size_t padBytes)
{
    std::string frame;
    frame.reserve(padBytes + 80);
    frame += R"(42["message","{\"type\":\"bench\",\"seq\":)";
    frame += std::to_string(seq);
    frame += R"(,\"pad\":\")";
    frame.append(padBytes, 'x');
    frame += R"(\",\"bt\":)";
    // The stamp comes before clientFrame masks the text, so a latency also covers the masking and
    // writing here.
    frame += std::to_string(microsSinceEpoch(Clock::now()));
    frame += R"(}"])";
    return frame;
}

/// Filler for a frame of about `frameBytes` in all.
std::size_t padFor(std::size_t frameBytes) { return frameBytes > 80 ? frameBytes - 80 : 1; }

// rfind finds the stamp near the end at once, even behind megabytes of filler. from_chars stops at
// the closing brace. nullopt when there is no stamp or no digits.
std::optional<std::uint64_t> sentTimeOf(std::string_view frame)
{
    constexpr std::string_view key = R"(\"bt\":)";
    const std::size_t at = frame.rfind(key);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::uint64_t value = 0;
    const char *begin = frame.data() + at + key.size();
    const auto [end, ec] = std::from_chars(begin, frame.data() + frame.size(), value);
    if (ec != std::errc() || end == begin)
        return std::nullopt;
    return value;
}

// Letters, digits and -_.~: pass through, and every other byte becomes %XX in upper-case hex. For
// example, '+' becomes %2B and '/' becomes %2F, as a base64 cred may hold them.
std::string percentEncode(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == ':') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The message goes in as a JSON string inside the array, in the same double-encoded form
// messageFrame writes. For example, {"type":"joinRoom"} becomes
// 42["message","{\"type\":\"joinRoom\"}"].
std::string eventFrame(const Json &message) { return "42" + Json::array({"message", message.dump()}).dump(); }

// Holds the clients and the Run of one scenario. main runs the scenario, then shutdown, and every
// coroutine here shares m_io's single thread.
class Bench {
public:
    Bench(asio::io_context &io, Options options, tablebee::server::AppKey app)
        : m_io(io)
        , m_options(std::move(options))
        , m_app(std::move(app))
    {
    }

    awaitable<void> main();

private:
    awaitable<void> runClient(Client &client);
    awaitable<void> writer(Client &client);
    void onFrame(Client &client, const ServerFrame &frame);
    void onMessage(Client &client, std::string_view text);
    awaitable<std::optional<Json>> joinRequest(beast::tcp_stream &stream, const Client &client, std::string &failure);
    awaitable<void> sleepFor(Clock::duration d);
    /// Connects `rooms` × `perRoom` clients and waits until each is in its room.
    awaitable<bool> connectAll(int rooms, int perRoom);
    void startLoad();
    void stopLoad();
    awaitable<void> drain(Clock::duration limit);
    void shutdown();
    void fail(Client &client, std::string why);

    awaitable<void> relayScenario();
    awaitable<void> largeScenario();
    awaitable<void> holdScenario();
    awaitable<void> stallScenario();

    /// The instance a client connects to: with two, every other member of a room on each.
    [[nodiscard]] std::uint16_t portOf(const Client &client) const
    {
        // Clients with an odd index go to the second instance when port2 is set; all others, and
        // all clients when it is not, go to the first.
        return m_options.port2 && client.index % 2 ? m_options.port2 : m_options.port;
    }

    void printRow(std::string_view scenario, const std::string &deliveredPerSecond, const std::string &p50,
                  const std::string &p99, double cpuPercent, const std::string &cpuPerDelivery, const ProcessSample &end,
                  const std::string &notes);
    /// The row of a run under load: deliveries per second while loading, latency of every
    /// delivery, the server's CPU over the load window.
    void printLoadRow(std::string_view scenario, double window, double serverCpuSeconds, const ProcessSample &memory,
                      std::string notes);

    asio::io_context &m_io;
    Options m_options;
    tablebee::server::AppKey m_app;
    Run m_run;
    std::vector<std::unique_ptr<Client>> m_clients;
    // Seeded with a constant, so the draws for nonces, masks and phases begin from the same
    // sequence each run.
    std::mt19937 m_random{12345};
    // Counts rooms across connectAll calls, so a second call makes new rooms; the pid in the room
    // name keeps runs apart.
    int m_roomsMade = 0;
    bool m_connectAnonymous = false; ///< connectAll makes clients that never join
};

void Bench::fail(Client &client, std::string why)
{
    // Later failures keep their counts in Run but leave no message.
    if (m_run.firstFailure.empty())
        m_run.firstFailure = "client " + std::to_string(client.index) + ": " + why;
}

awaitable<void> Bench::sleepFor(Clock::duration d)
{
    // A local timer: cancelling it is not possible from outside, and its error is ignored, so the
    // sleep always lasts `d`.
    asio::steady_timer timer(m_io, d);
    boost::system::error_code ec;
    co_await timer.async_wait(ecAwaitable(ec));
}

// Builds the joinRoom event. For Node it does so at once. For hive it first makes the signed room
// request on `stream` and copies the room's credentials from the answer. On failure it sets
// `failure` and returns nullopt.
awaitable<std::optional<Json>> Bench::joinRequest(beast::tcp_stream &stream, const Client &client, std::string &failure)
{
    Json join;
    join["type"] = "joinRoom";
    if (m_options.server == ServerKind::Node) {
        // The baseline relay checks no credentials.
        join["key"] = m_app.key;
        join["rid"] = client.room;
        join["uid"] = "bench-" + std::to_string(client.index);
        co_return join;
    }
    // The room request, signed as a device signs it, on the connection the websocket then takes.
    const std::string start = tablebee::server::formatStartTime(tablebee::server::SystemClock::now());
    const std::string hours = "24";
    // The signed text is room_hours_start: for room "bench-123-0" it begins "bench-123-0_24_".
    const std::string cred = tablebee::server::hmacSha1Base64(m_app.secret, client.room + "_" + hours + "_" + start);
    const std::string target = "/api/" + m_app.key + "/" + percentEncode(client.room) + "/" + percentEncode(start) + "/"
                               + hours + "?cred=" + percentEncode(cred) + "&room_size=small";
    http::request<http::empty_body> request{http::verb::get, target, 11};
    request.set(http::field::host, "127.0.0.1:" + std::to_string(portOf(client)));
    // Keep-alive, because the same connection then carries the websocket upgrade.
    request.keep_alive(true);
    boost::system::error_code ec;
    co_await http::async_write(stream, request, ecAwaitable(ec));
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    if (!ec)
        co_await http::async_read(stream, buffer, response, ecAwaitable(ec));
    if (ec || response.result() != http::status::ok) {
        failure = "room request failed: " + (ec ? ec.message() : std::to_string(response.result_int()) + " " + response.body());
        co_return std::nullopt;
    }
    // Parsing without exceptions: text that is not JSON gives a discarded value, which fails
    // is_object below.
    const Json config = Json::parse(response.body(), nullptr, false);
    if (!config.is_object() || !config.contains("room_key")) {
        failure = "room request answered no room";
        co_return std::nullopt;
    }
    join["key"] = m_app.key;
    for (const char *name : {"roomCred", "userCred", "start", "len", "timeStamp", "cid", "apiOwner", "isPrivileged"})
        join[name] = config.value(name, Json());
    // The room id comes from the server's room_key, not from the client's own room name.
    join["rid"] = config["room_key"];
    join["uid"] = config["displayName"];
    join["autoIntroduce"] = true;
    co_return join;
}

// Connects, joins by way of joinRequest, upgrades, and then reads frames until closed. The 30 s
// stream deadline covers the connect, the room request and the upgrade. Run's connecting, ready
// and failed counts track the client's progress.
awaitable<void> Bench::runClient(Client &client)
{
    ++m_run.connecting;
    std::string failure;
    boost::system::error_code ec;
    client.stream.expires_after(30s);
    const tcp::endpoint server(asio::ip::make_address_v4("127.0.0.1"), portOf(client));
    co_await client.stream.async_connect(server, ecAwaitable(ec));
    std::optional<Json> join;
    if (ec) {
        failure = "connect: " + ec.message();
    } else {
        // No Nagle delay, so small frames leave at once and latencies are not held back by it.
        client.stream.socket().set_option(tcp::no_delay(true), ec);
        join = co_await joinRequest(client.stream, client, failure);
    }
    if (join) {
        // The upgrade; what the server sends right after its answer stays in `received`.
        std::array<unsigned char, 16> nonce{};
        // A 16-byte random key, base64-encoded for Sec-WebSocket-Key.
        for (auto &b : nonce)
            b = static_cast<unsigned char>(m_random());
        const std::string path(kSocketIoPath);
        http::request<http::empty_body> upgrade{http::verb::get, path, 11};
        upgrade.set(http::field::host, "127.0.0.1:" + std::to_string(portOf(client)));
        upgrade.set(http::field::upgrade, "websocket");
        upgrade.set(http::field::connection, "Upgrade");
        upgrade.set(http::field::sec_websocket_key,
                    tablebee::protocol::eio::base64Encode(std::string_view(reinterpret_cast<const char *>(nonce.data()), nonce.size())));
        upgrade.set(http::field::sec_websocket_version, "13");
        co_await http::async_write(client.stream, upgrade, ecAwaitable(ec));
        http::response_parser<http::empty_body> answer;
        if (!ec)
            co_await http::async_read_header(client.stream, client.received, answer, ecAwaitable(ec));
        if (ec || answer.get().result() != http::status::switching_protocols) {
            failure = "websocket upgrade: " + (ec ? ec.message() : std::to_string(answer.get().result_int()));
            join.reset();
        }
    }
    if (!join) {
        // Moving the client from connecting to failed lets connectAll's wait end.
        --m_run.connecting;
        ++m_run.failed;
        client.state = ClientState::Gone;
        fail(client, failure);
        co_return;
    }
    // Prepared now, but queued only once the namespace connect "40" arrives.
    client.join = clientFrame(eventFrame(*join), client.maskSeed);
    // From here the socket is used directly: the scenario's own deadline bounds the join.
    client.stream.expires_never();
    // The writer runs alongside this loop on the same socket: it does all the writing, and this
    // loop does all the reading.
    asio::co_spawn(m_io, writer(client), asio::detached);

    // Every frame that has arrived is handled after each read; one read takes up to 64 KB,
    // or the rest of a larger frame.
    tcp::socket &socket = client.stream.socket();
    while (!client.closed) {
        // 64 KB by default. When a frame's header says it needs more, for example 20 MB with 64 KB
        // in, `want` becomes the rest, so that one read can take all of it.
        std::size_t want = 64 * 1024;
        while (true) {
            const auto data = client.received.cdata();
            const ServerFrame frame = parseServerFrame(std::string_view(static_cast<const char *>(data.data()), data.size()));
            if (frame.size == 0) {
                want = std::max(want, frame.needed > data.size() ? frame.needed - data.size() : 0);
                break;
            }
            onFrame(client, frame);
            // Consumed only after onFrame, because the frame's payload is a view into this buffer.
            client.received.consume(frame.size);
            if (client.closed)
                break;
        }
        if (client.closed)
            break;
        // prepare grows the flat_buffer to hold `want` more bytes.
        const std::size_t n = co_await socket.async_read_some(client.received.prepare(want), ecAwaitable(ec));
        if (ec)
            break;
        client.received.commit(n);
    }
    // Still connecting when the loop ends means a failed join. A joined client losing its
    // connection is reported unless shutdown was under way.
    if (client.state == ClientState::Connecting) {
        --m_run.connecting;
        ++m_run.failed;
        fail(client, "closed before joining");
    } else if (!m_run.stopping) {
        fail(client, "connection lost: " + (ec ? ec.message() : std::string("closed by the server")));
    }
    client.state = ClientState::Gone;
    client.closed = true;
    // Wakes the writer so that it sees `closed` and ends.
    client.wake.cancel();
}

// Frames of a fragmented message are collected in client.fragments. A close only marks the client
// closed, and no close frame is sent back. A ping's pong goes to the writer's queue, and other
// opcodes are ignored.
void Bench::onFrame(Client &client, const ServerFrame &frame)
{
    switch (frame.opcode) {
    case 0x0: // continuation
    case 0x1: // text
    case 0x2: // binary
        // A frame without FIN, or any frame while pieces are held, is appended. A single complete
        // frame is passed on without a copy.
        if (!frame.fin || !client.fragments.empty()) {
            client.fragments.append(frame.payload);
            if (frame.fin) {
                // Moving the text out and then clearing leaves fragments empty for the next
                // message.
                const std::string whole = std::move(client.fragments);
                client.fragments.clear();
                onMessage(client, whole);
            }
            return;
        }
        onMessage(client, frame.payload);
        return;
    case 0x8: // close
        client.closed = true;
        return;
    case 0x9: // ping: answered with the same payload
        // Queued frames go out before pings and scheduled sends, so the pong is not held behind
        // the load.
        client.queue.push_back(clientFrame(frame.payload, client.maskSeed, 0xA));
        client.wake.cancel();
        return;
    default:
        return;
    }
}

// Reads one Engine.IO packet. Before the join it steps through open, namespace connect and the
// join's answer. Once joined, it times stamped message events, counts error events, and ends on a
// close or disconnect.
void Bench::onMessage(Client &client, std::string_view text)
{
    if (client.state == ClientState::Joined) {
        if (text.starts_with(R"(42["message")")) {
            if (const auto sentAt = sentTimeOf(text)) {
                const auto now = microsSinceEpoch(Clock::now());
                // now minus the stamp, clamped to 0 and to UINT32_MAX: a stamp of 4200 received at
                // 5000 gives 800 µs.
                client.lastLatencyUs = std::uint32_t(std::min<std::uint64_t>(now - std::min(now, *sentAt), UINT32_MAX));
                m_run.latencyUs.push_back(client.lastLatencyUs);
                if (client.timed)
                    m_run.goodLatencyUs.push_back(client.lastLatencyUs);
                ++client.messages;
                ++m_run.delivered;
                if (m_run.loading)
                    ++m_run.deliveredWhileLoading;
            }
        } else if (text.starts_with(R"(42["error")")) {
            // Every error event is counted, but only the first is described.
            if (m_run.serverErrors++ == 0)
                fail(client, "server error event: " + std::string(text.substr(0, 200)));
        } else if (text == "1" || text == "41") {
            fail(client, "closed by the server");
            client.closed = true;
        }
        return;
    }
    // Joining: the open packet, the namespace's connect, then the answer to the join.
    if (text.starts_with("0{")) {
        const Json open = Json::parse(text.substr(1), nullptr, false);
        if (open.is_object() && open.contains("pingInterval") && open["pingInterval"].is_number())
            client.pingInterval = std::chrono::milliseconds(open["pingInterval"].get<int>());
    } else if (text == "40" && !client.sentJoin) {
        client.sentJoin = true;
        // Anonymous clients become ready at the namespace connect and never send the join.
        if (client.anonymous) {
            client.state = ClientState::Joined;
            --m_run.connecting;
            ++m_run.ready;
            return;
        }
        client.queue.push_back(std::move(client.join));
        client.wake.cancel();
    } else if (text.starts_with("42")) {
        const Json event = Json::parse(text.substr(2), nullptr, false);
        if (!event.is_array() || event.size() < 2)
            return;
        if (event[0] == "error") {
            fail(client, "join refused: " + event[1].dump());
            client.closed = true;
            return;
        }
        // The answer's payload may be a JSON text in a string or an object already; both are read
        // the same way.
        const Json message = event[1].is_string() ? Json::parse(event[1].get<std::string>(), nullptr, false) : event[1];
        if (message.is_object() && message.value("type", "") == "inRoom") {
            client.state = ClientState::Joined;
            --m_run.connecting;
            ++m_run.ready;
        }
    } else if (text == "1" || text == "41") {
        // "1" is the Engine.IO close, and "41" is the namespace disconnect.
        client.closed = true;
    }
}

// Writes queued frames first, then an Engine.IO ping ("2") when due, then the next scheduled
// message while the load is on. Between these it sleeps on `wake` until the nearest deadline, and
// startLoad, stopLoad, onFrame, onMessage and shutdown cancel that sleep.
awaitable<void> Bench::writer(Client &client)
{
    tcp::socket &socket = client.stream.socket();
    boost::system::error_code ec;
    // One period per message: a rate of 50 gives 20 ms.
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / m_options.rate));
    const std::size_t pad = padFor(m_options.size);
    auto nextPing = Clock::now() + client.pingInterval;
    // No send is due until the load starts.
    auto nextSend = Clock::time_point::max();
    bool wasLoading = false;
    while (!m_run.stopping && !client.closed) {
        // On each start of the load the schedule begins again from loadStart + sendOffset.
        if (m_run.loading && !wasLoading)
            nextSend = m_run.loadStart + client.sendOffset;
        wasLoading = m_run.loading;
        const bool sending = m_run.loading && client.state == ClientState::Joined && client.sends;
        if (client.queue.empty()) {
            // A deadline already past returns at once, so a writer that is behind sends back to
            // back.
            client.wake.expires_at(sending ? std::min(nextPing, nextSend) : nextPing);
            co_await client.wake.async_wait(ecAwaitable(ec));
            // A cancelled wait lands here like an expired one; the loop then looks at its state
            // again.
            if (m_run.stopping || client.closed)
                break;
        }
        if (!client.queue.empty()) {
            const std::string frame = std::move(client.queue.front());
            client.queue.pop_front();
            co_await asio::async_write(socket, asio::buffer(frame), ecAwaitable(ec));
            if (ec)
                break;
            // Loops back, so that the whole queue is written before any ping or scheduled send.
            continue;
        }
        const auto now = Clock::now();
        if (now >= nextPing) {
            const std::string ping = clientFrame("2", client.maskSeed);
            co_await asio::async_write(socket, asio::buffer(ping), ecAwaitable(ec));
            if (ec)
                break;
            nextPing = now + client.pingInterval;
        }
        if (sending && now >= nextSend) {
            // More than 1 s behind, whole periods are skipped and counted. With a 20 ms period and
            // 1.5 s behind, 75 sends are skipped, nextSend moves 1.5 s on, and one message goes
            // out now.
            if (now - nextSend > 1s) {
                // Far behind (the server does not take what is written): catch up by skipping.
                const auto behind = (now - nextSend) / period;
                m_run.skipped += std::uint64_t(behind);
                nextSend += behind * period;
            }
            const std::string frame = clientFrame(messageFrame(client.seq++, pad), client.maskSeed);
            co_await asio::async_write(socket, asio::buffer(frame), ecAwaitable(ec));
            if (ec)
                break;
            ++m_run.sent;
            // Each other member of the room should receive the message.
            m_run.expected += std::uint64_t(client.roomSize - 1);
            nextSend += period;
        }
    }
    // A failed write after shutdown began is not reported.
    if (ec && !m_run.stopping)
        fail(client, "write failed: " + ec.message());
}

// Makes the new clients, spawns their runClient with at most kMaxConnecting connecting at once,
// and waits up to 60 s in all. It returns true only if every client in m_clients, including those
// of earlier calls, is ready.
awaitable<bool> Bench::connectAll(int rooms, int perRoom)
{
    const auto period = std::chrono::duration<double>(1.0 / m_options.rate);
    std::uniform_real_distribution<double> phase(0.0, 1.0);
    const std::size_t first = m_clients.size(); // those of an earlier call run already
    for (int r = 0; r < rooms; ++r) {
        const std::string room = "bench-" + std::to_string(::getpid()) + "-" + std::to_string(m_roomsMade++);
        for (int c = 0; c < perRoom; ++c) {
            auto client = std::make_unique<Client>(m_io, int(m_clients.size()), room, perRoom);
            // Odd, so the xorshift state is never zero.
            client->maskSeed = std::uint32_t(m_random()) | 1u;
            client->anonymous = m_connectAnonymous;
            // A phase uniform in [0, period).
            client->sendOffset = std::chrono::duration_cast<Clock::duration>(period * phase(m_random));
            m_clients.push_back(std::move(client));
        }
    }
    // One deadline covers both spawning and waiting. Once it has passed, the remaining clients are
    // spawned without waiting for room.
    const auto deadline = Clock::now() + 60s;
    for (std::size_t i = first; i < m_clients.size(); ++i) {
        while (m_run.connecting >= kMaxConnecting && Clock::now() < deadline)
            co_await sleepFor(1ms);
        asio::co_spawn(m_io, runClient(*m_clients[i]), asio::detached);
    }
    while (m_run.ready + m_run.failed < m_clients.size() && Clock::now() < deadline)
        co_await sleepFor(10ms);
    co_return m_run.ready == m_clients.size();
}

void Bench::startLoad()
{
    // Each writer schedules its first send from this time.
    m_run.loadStart = Clock::now();
    m_run.loading = true;
    // Waking every writer makes it notice the new load state.
    for (auto &client : m_clients)
        client->wake.cancel();
}

void Bench::stopLoad()
{
    m_run.loading = false;
    for (auto &client : m_clients)
        client->wake.cancel();
}

// Waits, with no new sends, until the deliveries reach the expected count or `limit` passes.
awaitable<void> Bench::drain(Clock::duration limit)
{
    const auto deadline = Clock::now() + limit;
    while (m_run.delivered < m_run.expected && Clock::now() < deadline)
        co_await sleepFor(10ms);
}

// Closing each socket ends its pending read with an error, so every runClient and writer finishes.
// io.run then returns once no work is left.
void Bench::shutdown()
{
    m_run.stopping = true;
    for (auto &client : m_clients) {
        client->wake.cancel();
        boost::system::error_code ec;
        client->stream.socket().close(ec);
    }
}

std::string fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

/// Server CPU time per delivered message, in microseconds.
std::string perDelivery(double cpuSeconds, std::uint64_t deliveries)
{
    // For example, 2 s of CPU over 100000 deliveries gives 20.0 µs. "-" when nothing was
    // delivered.
    return deliveries ? fixed(cpuSeconds * 1e6 / double(deliveries), 1) : "-";
}

std::string percentileMs(std::vector<std::uint32_t> &values, double fraction)
{
    if (values.empty())
        return "-";
    const std::size_t at = std::min(values.size() - 1, std::size_t(std::ceil(fraction * double(values.size()))) - 1);
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(at), values.end());
    // Microseconds to milliseconds, with two decimals.
    return fixed(values[at] / 1000.0, 2);
}

void Bench::printRow(std::string_view scenario, const std::string &deliveredPerSecond, const std::string &p50,
                     const std::string &p99, double cpuPercent, const std::string &cpuPerDelivery, const ProcessSample &end,
                     const std::string &notes)
{
    // Tab-separated columns: scenario, server, deliveries per second, p50 ms, p99 ms, server CPU
    // %, CPU µs per delivery, RSS MB, peak RSS MB and notes.
    std::printf("%.*s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", int(scenario.size()), scenario.data(),
                m_options.server == ServerKind::Node ? "node-sio4" : m_options.port2 ? "hive-server x2+redis" : "hive-server",
                deliveredPerSecond.c_str(), p50.c_str(),
                p99.c_str(), fixed(cpuPercent, 0).c_str(), cpuPerDelivery.c_str(), fixed(end.rssMb, 1).c_str(),
                fixed(end.hwmMb, 1).c_str(), notes.c_str());
    // Each row is flushed as soon as it is printed.
    std::fflush(stdout);
}

void Bench::printLoadRow(std::string_view scenario, double window, double serverCpuSeconds, const ProcessSample &memory,
                         std::string notes)
{
    // The first failure of the run goes at the end of the notes.
    if (!m_run.firstFailure.empty())
        notes += "; " + m_run.firstFailure;
    printRow(scenario, fixed(double(m_run.deliveredWhileLoading) / window, 0), percentileMs(m_run.latencyUs, 0.50),
             percentileMs(m_run.latencyUs, 0.99), 100.0 * serverCpuSeconds / window,
             perDelivery(serverCpuSeconds, m_run.deliveredWhileLoading), memory, notes);
}

// Server CPU is taken only over the load window. Memory is taken after a drain of up to 5 s, which
// gives late deliveries time to be counted.
awaitable<void> Bench::relayScenario()
{
    const std::string name = "relay " + std::to_string(m_options.rooms) + "x" + std::to_string(m_options.clients);
    // co_await cannot stand in a condition in every compiler, but here its result is a plain bool
    // tested at once.
    if (!co_await connectAll(m_options.rooms, m_options.clients)) {
        printRow(name, "-", "-", "-", 0, "-", sampleProcess(m_options.pid), "FAILED: " + m_run.firstFailure);
        co_return;
    }
    const ProcessSample before = sampleProcess(m_options.pid);
    const ProcessSample before2 = sampleProcess(m_options.pid2);
    const ProcessSample beforeRedis = sampleProcess(m_options.redisPid);
    const double ownBefore = ownCpuSeconds();
    startLoad();
    const auto loadTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(m_options.seconds));
    co_await sleepFor(loadTime);
    stopLoad();
    // The window is the time that actually passed, not --seconds, in case the sleep ran over.
    const double window = std::chrono::duration<double>(Clock::now() - m_run.loadStart).count();
    const ProcessSample after = sampleProcess(m_options.pid);
    const ProcessSample after2 = sampleProcess(m_options.pid2);
    const ProcessSample afterRedis = sampleProcess(m_options.redisPid);
    // The load side's CPU over the same window: near 100 % means the clients could not keep up.
    const double ownCpu = ownCpuSeconds() - ownBefore;
    co_await drain(5s);
    // Sampled after the drain, so RSS and peak RSS also cover the drain.
    const ProcessSample end = sampleProcess(m_options.pid);
    double serverCpu = after.cpuSeconds - before.cpuSeconds;

    // Every client of every room sends to each of the others: a rate of 50 with 2 rooms of 4 gives
    // 50 × 4 × 2 × 3 = 1200 deliveries a second.
    const double offered = m_options.rate * m_options.clients * m_options.rooms * (m_options.clients - 1);
    // Clamped at zero, should the deliveries exceed the expected count.
    const std::uint64_t lost = m_run.expected - std::min(m_run.expected, m_run.delivered);
    std::string notes = "offered " + fixed(offered, 0) + "/s; sent " + std::to_string(m_run.sent) + ", delivered "
                        + std::to_string(m_run.delivered) + "/" + std::to_string(m_run.expected);
    if (lost)
        notes += " (" + std::to_string(lost) + " undelivered after 5 s)";
    if (m_run.skipped)
        notes += "; " + std::to_string(m_run.skipped) + " sends skipped (client behind)";
    notes += "; load side CPU " + fixed(100.0 * ownCpu / window, 0) + " %";
    if (m_options.port2) {
        const auto cpu = [&](double seconds) { return fixed(100.0 * seconds / window, 0) + " %"; };
        // The RSS figures of instance 2 and Redis are taken now, after the drain.
        notes += "; instance 1 CPU " + cpu(serverCpu) + ", RSS " + fixed(end.rssMb, 1) + " MB; instance 2 CPU "
                 + cpu(after2.cpuSeconds - before2.cpuSeconds) + ", RSS " + fixed(sampleProcess(m_options.pid2).rssMb, 1)
                 + " MB; redis CPU " + cpu(afterRedis.cpuSeconds - beforeRedis.cpuSeconds) + ", RSS "
                 + fixed(sampleProcess(m_options.redisPid).rssMb, 1) + " MB";
        // The row's CPU figure then covers both instances and Redis.
        serverCpu += (after2.cpuSeconds - before2.cpuSeconds) + (afterRedis.cpuSeconds - beforeRedis.cpuSeconds);
    }
    printLoadRow(name, window, serverCpu, end, std::move(notes));
}

// One room of two: client 0 sends a message of --bytes --repeat times, and each time the loop
// waits up to 20 s for client 1 to receive it. With the load off, the writer sends only this
// queued frame.
awaitable<void> Bench::largeScenario()
{
    // For example, 20'000'000 bytes are named "20 MB".
    const std::string name = "relay one " + fixed(double(m_options.bytes) / 1e6, 0) + " MB";
    if (!co_await connectAll(1, 2)) {
        printRow(name, "-", "-", "-", 0, "-", sampleProcess(m_options.pid), "FAILED: " + m_run.firstFailure);
        co_return;
    }
    Client &sender = *m_clients[0];
    Client &receiver = *m_clients[1];
    const ProcessSample before = sampleProcess(m_options.pid);
    const auto started = Clock::now();
    std::vector<std::uint32_t> times;
    // Stops early after the first failure.
    for (int i = 0; i < m_options.repeat && m_run.firstFailure.empty(); ++i) {
        const std::uint64_t had = receiver.messages;
        sender.queue.push_back(clientFrame(messageFrame(sender.seq++, m_options.bytes), sender.maskSeed));
        sender.wake.cancel();
        const auto deadline = Clock::now() + 20s;
        while (receiver.messages == had && Clock::now() < deadline && m_run.firstFailure.empty())
            co_await sleepFor(1ms);
        if (receiver.messages == had)
            break;
        times.push_back(receiver.lastLatencyUs);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - started).count();
    const ProcessSample end = sampleProcess(m_options.pid);
    std::string notes = "send to receive of the whole message";
    // Fewer timings than repeats means a delivery did not come within 20 s, or a failure.
    if (times.size() < std::size_t(m_options.repeat))
        notes = "FAILED after " + std::to_string(times.size()) + " of " + std::to_string(m_options.repeat) + ": "
                + (m_run.firstFailure.empty() ? "no delivery within 20 s" : m_run.firstFailure);
    std::string each;
    for (std::uint32_t t : times)
        each += (each.empty() ? "" : ", ") + fixed(t / 1000.0, 0);
    if (!times.empty())
        notes = std::to_string(times.size()) + " runs: " + each + " ms; " + notes;
    // A copy, since percentileMs reorders what it is given.
    std::vector<std::uint32_t> sorted = times;
    const std::string median = percentileMs(sorted, 0.5);
    const std::string worst = times.empty() ? "-" : fixed(*std::max_element(times.begin(), times.end()) / 1000.0, 2);
    // Server CPU over the whole time of all the repeats.
    printRow(name, "-", median, worst, 100.0 * (end.cpuSeconds - before.cpuSeconds) / wall, "-", end, notes);
}

// Samples memory before any client connects and again while the load is on. The difference over
// the number of connections gives the cost of one connection.
awaitable<void> Bench::holdScenario()
{
    const int total = m_options.rooms * m_options.clients;
    const std::string name = "hold " + std::to_string(total) + " conns";
    const ProcessSample idle = sampleProcess(m_options.pid);
    const auto connectStart = Clock::now();
    if (!co_await connectAll(m_options.rooms, m_options.clients)) {
        printRow(name, "-", "-", "-", 0, "-", sampleProcess(m_options.pid),
                 "FAILED: " + std::to_string(m_run.ready) + " joined; " + m_run.firstFailure);
        co_return;
    }
    const double joinSeconds = std::chrono::duration<double>(Clock::now() - connectStart).count();
    const ProcessSample before = sampleProcess(m_options.pid);
    startLoad();
    const auto loadTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(m_options.seconds));
    co_await sleepFor(loadTime);
    const ProcessSample held = sampleProcess(m_options.pid);
    stopLoad();
    const double window = std::chrono::duration<double>(Clock::now() - m_run.loadStart).count();
    co_await drain(5s);
    const std::uint64_t lost = m_run.expected - std::min(m_run.expected, m_run.delivered);
    std::string notes = std::to_string(total) + " joined in " + fixed(joinSeconds, 1) + " s, held " + fixed(window, 0)
                        + " s at " + fixed(m_options.rate, 1) + " msg/s each; RSS " + fixed(idle.rssMb, 1) + " MB idle -> "
                        + fixed(held.rssMb, 1) + " MB held = "
                        + fixed((held.rssMb - idle.rssMb) * 1024.0 / total, 1) + " KB per connection";
    if (lost)
        notes += "; " + std::to_string(lost) + " undelivered";
    // CPU from the start of the load to the held sample.
    printLoadRow(name, window, held.cpuSeconds - before.cpuSeconds, held, std::move(notes));
}

// The timed pair shares a room and only its first member sends. The sender then writes one message
// of --bytes. It is either anonymous, and finished when the server closes it, or joined to a room
// of --clients, and finished when every other member has received it.
awaitable<void> Bench::stallScenario()
{
    // In MiB: 20'000'000 bytes give "19 MiB".
    const std::string name = std::string("stall ") + (m_options.anonymous ? "anonymous " : "joined ")
                             + fixed(double(m_options.bytes) / double(1 << 20), 0) + " MiB";
    // The timed pair, then the sender alone (anonymous) or with its room.
    bool connected = co_await connectAll(1, 2);
    // The number of clients so far, which is the index of the first client of the second call: 2.
    const std::size_t senderIndex = m_clients.size();
    if (connected) {
        // Only the second call makes anonymous clients.
        m_connectAnonymous = m_options.anonymous;
        connected = co_await connectAll(1, m_options.anonymous ? 1 : m_options.clients);
        m_connectAnonymous = false;
    }
    if (!connected) {
        printRow(name, "-", "-", "-", 0, "-", sampleProcess(m_options.pid), "FAILED: " + m_run.firstFailure);
        co_return;
    }
    // After this only client 0 sends load, so the members of the sender's room receive nothing but
    // the large message.
    for (auto &client : m_clients)
        client->sends = false;
    m_clients[0]->sends = true;
    m_clients[1]->timed = true;
    Client &sender = *m_clients[senderIndex];
    const std::size_t recipients = m_clients.size() - senderIndex - 1;

    // Made before the timing: building and masking it holds this process's loop, which would
    // show as a stall of the pair.
    std::string large = clientFrame(messageFrame(sender.seq++, m_options.bytes), sender.maskSeed);

    // The pair's traffic first, so that the figures have a baseline.
    startLoad();
    // One second of the pair's traffic before the large send. Its latencies are then dropped, so
    // the figures cover only the time from the large send on.
    co_await sleepFor(1s);
    const ProcessSample before = sampleProcess(m_options.pid);
    m_run.goodLatencyUs.clear();
    const auto started = Clock::now();
    sender.queue.push_back(std::move(large));
    sender.wake.cancel();
    double peakRssMb = before.rssMb;
    // Anonymous: the sender's connection has closed. Joined: every member after the sender has
    // received at least one message.
    const auto finished = [&] {
        if (m_options.anonymous)
            return sender.closed;
        for (std::size_t i = senderIndex + 1; i < m_clients.size(); ++i) {
            if (m_clients[i]->messages == 0)
                return false;
        }
        return true;
    };
    const auto deadline = started + 120s;
    // Polls every 5 ms, up to 120 s, keeping the highest RSS seen.
    while (!finished() && Clock::now() < deadline) {
        co_await sleepFor(5ms);
        peakRssMb = std::max(peakRssMb, sampleProcess(m_options.pid).rssMb);
    }
    // The time to finish, without the extra 500 ms; the notes and CPU figure add that back as
    // through + 0.5.
    const double through = std::chrono::duration<double>(Clock::now() - started).count();
    const bool done = finished();
    // A little longer: a stall at the very end shows in the messages still under way.
    const auto after = Clock::now() + 500ms;
    while (Clock::now() < after) {
        co_await sleepFor(5ms);
        peakRssMb = std::max(peakRssMb, sampleProcess(m_options.pid).rssMb);
    }
    stopLoad();
    const ProcessSample end = sampleProcess(m_options.pid);
    std::vector<std::uint32_t> latencies = m_run.goodLatencyUs;
    const std::string worst = latencies.empty() ? "-" : fixed(*std::max_element(latencies.begin(), latencies.end()) / 1000.0, 2);
    std::string notes = std::to_string(latencies.size()) + " timed messages at " + fixed(m_options.rate, 0) + "/s over "
                        + fixed(through + 0.5, 1) + " s; the large message "
                        + (m_options.anonymous ? (done ? "refused, sender closed" : "NOT refused in 120 s")
                                               : (done ? "relayed to " + std::to_string(recipients) + " peers in "
                                                             + fixed(through, 2) + " s"
                                                       : "NOT relayed in 120 s"))
                        + "; server RSS " + fixed(before.rssMb, 1) + " MB before, peak " + fixed(peakRssMb, 1) + " MB";
    // Left out when anonymous, where the sender's closed connection is the expected outcome and
    // would show as a lost connection.
    if (!m_run.firstFailure.empty() && !m_options.anonymous)
        notes += "; " + m_run.firstFailure;
    const std::string median = percentileMs(latencies, 0.5);
    // Server CPU from just before the large send to the end of the extra 500 ms.
    printRow(name, "-", median, worst, 100.0 * (end.cpuSeconds - before.cpuSeconds) / (through + 0.5), "-", end, notes);
}

awaitable<void> Bench::main()
{
    // parseArguments admits only the four scenarios, so the final else is hold.
    if (m_options.scenario == "relay")
        co_await relayScenario();
    else if (m_options.scenario == "large")
        co_await largeScenario();
    else if (m_options.scenario == "stall")
        co_await stallScenario();
    else
        co_await holdScenario();
    // After the scenario, shutdown closes every connection so that io.run can return.
    shutdown();
}

void printUsage()
{
    std::fprintf(stderr,
                 "Usage: bench_hive_relay --server hive|node --port P --pid PID --scenario relay|large|hold|stall\n"
                 "         [--hive-config FILE] [--rooms N] [--clients N] [--rate MSG_PER_S] [--seconds S]\n"
                 "         [--size BYTES] [--bytes BYTES] [--repeat N] [--anonymous 0|1]\n"
                 "         [--port2 P --pid2 PID --redis-pid PID]\n");
}

// Reads name-value pairs, and an unknown name fails. An even argc means a name without a value and
// also fails. A number that does not parse throws, which main catches.
std::optional<Options> parseArguments(int argc, char **argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--server")
            options.server = value == "node" ? ServerKind::Node : ServerKind::Hive;
        else if (name == "--port")
            options.port = std::uint16_t(std::stoi(value));
        else if (name == "--pid")
            options.pid = std::stoi(value);
        else if (name == "--scenario")
            options.scenario = value;
        else if (name == "--hive-config")
            options.hiveConfig = value;
        else if (name == "--rooms")
            options.rooms = std::stoi(value);
        else if (name == "--clients")
            options.clients = std::stoi(value);
        else if (name == "--rate")
            options.rate = std::stod(value);
        else if (name == "--seconds")
            options.seconds = std::stod(value);
        else if (name == "--size")
            options.size = std::stoul(value);
        else if (name == "--bytes")
            options.bytes = std::stoul(value);
        else if (name == "--repeat")
            options.repeat = std::stoi(value);
        else if (name == "--anonymous")
            options.anonymous = value == "1";
        else if (name == "--port2")
            options.port2 = std::uint16_t(std::stoi(value));
        else if (name == "--pid2")
            options.pid2 = std::stoi(value);
        else if (name == "--redis-pid")
            options.redisPid = std::stoi(value);
        else
            return std::nullopt;
    }
    const bool knownScenario = options.scenario == "relay" || options.scenario == "large" || options.scenario == "hold"
                               || options.scenario == "stall";
    // With --port2, both --pid2 and --redis-pid are required.
    if (argc % 2 == 0 || options.port == 0 || options.pid <= 0 || !knownScenario || options.rate <= 0
        || options.clients < 2 || options.rooms < 1 || (options.port2 && (options.pid2 <= 0 || options.redisPid <= 0)))
        return std::nullopt;
    return options;
}

} // namespace

int main(int argc, char **argv)
{
    std::optional<Options> options;
    try {
        options = parseArguments(argc, argv);
    } catch (const std::exception &) { // a number that does not read as one
    }
    // Exit status 2 for bad arguments, as for an unreadable config below.
    if (!options) {
        printUsage();
        return 2;
    }
    // Node checks no credentials, so a key of "bench" with empty fields is used there. For hive,
    // the first application key of the config takes its place.
    tablebee::server::AppKey app{"bench", "", ""};
    if (options->server == ServerKind::Hive) {
        const auto loaded = tablebee::server::loadConfig(options->hiveConfig);
        if (!loaded.config || loaded.config->appKeys.empty()) {
            std::fprintf(stderr, "bench_hive_relay: cannot read an application key from --hive-config: %s\n",
                         loaded.error.c_str());
            return 2;
        }
        app = loaded.config->appKeys.front();
    }
    // The concurrency hint of 1 matches the single thread that runs every coroutine; Run and the
    // clients rely on this.
    asio::io_context io(1);
    Bench bench(io, *options, app);
    asio::co_spawn(io, bench.main(), asio::detached);
    // Returns once Bench::main has run shutdown and every client coroutine has ended.
    io.run();
    return 0;
}

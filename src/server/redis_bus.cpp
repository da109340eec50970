/*
 * Shares room membership and messages between server instances through Redis. Lua scripts keep,
 * for each room, a hash from peer to holding instance, plus the set of rooms each instance has
 * members in. Each instance mirrors the other instances' peers of its own rooms and forwards join
 * (J), leave (L) and message (M) lines on the channels of the instances concerned. One hiredis
 * connection runs commands and publishes; the other subscribes to this instance's channel and the
 * control channel. The bus counts as up only once the PING on the first and the control
 * subscription on the second have both answered. A heartbeat renews liveness and announces expired
 * instances (G); losing a connection drops both and reconnects with backoff, joins meanwhile fall
 * back to the local count, and departures are queued until Redis is back.
 */
#include "redis_bus.h"

#include "credentials.h"
#include "log.h"
#include "signalling.h"

#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/post.hpp>

#include <hiredis/async.h>
#include <hiredis/hiredis.h>
#include <hiredis/sds.h>

#include <sys/ioctl.h>

#include <algorithm>

namespace tablebee::server {

namespace {

namespace asio = boost::asio;

// Keys and channels (the scripts spell out the rest: "hive:alive:<id>", "hive:instances"). A
// room is named by the hub's room key ("<app key>/<room key>").
const std::string kMembers = "hive:members:"; // hash: peer id -> instance id
const std::string kRooms = "hive:rooms:";     // set: the rooms an instance has members in
// Each instance subscribes to this prefix plus its own id, where it receives the J, L and M lines
// meant for it; hive:ctl carries the G lines every instance hears.
const std::string kInstanceChannel = "hive:inst:";
const std::string kControl = "hive:ctl";

// Removes every member record of instance `id` (Lua; the scripts below start with it).
const std::string kWithdraw = R"(
local function withdraw(id)
  local rooms = 'hive:rooms:' .. id
  for _, room in ipairs(redis.call('SMEMBERS', rooms)) do
    local key = 'hive:members:' .. room
    local all = redis.call('HGETALL', key)
    for i = 1, #all, 2 do
      if all[i + 1] == id then redis.call('HDEL', key, all[i]) end
    end
  end
  redis.call('DEL', rooms)
end
)";

// KEYS: members of the room, rooms of this instance. ARGV: peer, instance, limit, room.
// Answers {0} when the room is full, else {1, peer, instance, ...} of the members before.
const std::string kAdmit = R"(
if redis.call('HLEN', KEYS[1]) >= tonumber(ARGV[3]) then return {0} end
local before = redis.call('HGETALL', KEYS[1])
redis.call('HSET', KEYS[1], ARGV[1], ARGV[2])
redis.call('SADD', KEYS[2], ARGV[4])
table.insert(before, 1, 1)
return before
)";

// ARGV: instance, expiry seconds, then room and peer pairs: its records replaced by these,
// alive from now on (never counted among the instances without its liveness key).
const std::string kRegister = kWithdraw + R"(
withdraw(ARGV[1])
for i = 3, #ARGV, 2 do
  redis.call('HSET', 'hive:members:' .. ARGV[i], ARGV[i + 1], ARGV[1])
  redis.call('SADD', 'hive:rooms:' .. ARGV[1], ARGV[i])
end
redis.call('SET', 'hive:alive:' .. ARGV[1], '1', 'EX', ARGV[2])
redis.call('SADD', 'hive:instances', ARGV[1])
return 1
)";

// ARGV: instance, expiry seconds. Renews its liveness and withdraws the instances whose
// liveness has expired; answers their ids.
const std::string kBeat = kWithdraw + R"(
redis.call('SET', 'hive:alive:' .. ARGV[1], '1', 'EX', ARGV[2])
redis.call('SADD', 'hive:instances', ARGV[1])
local gone = {}
for _, id in ipairs(redis.call('SMEMBERS', 'hive:instances')) do
  if id ~= ARGV[1] and redis.call('EXISTS', 'hive:alive:' .. id) == 0 then
    withdraw(id)
    redis.call('SREM', 'hive:instances', id)
    table.insert(gone, id)
  end
end
return gone
)";

// ARGV: instance. Its records, liveness and place among the instances go.
const std::string kStop = kWithdraw + R"(
withdraw(ARGV[1])
redis.call('DEL', 'hive:alive:' .. ARGV[1])
redis.call('SREM', 'hive:instances', ARGV[1])
return 1
)";

// A null reply, which a lost or freed connection gives, counts as an error, so callers test this
// before dereferencing a reply.
bool isError(const redisReply *reply) { return !reply || reply->type == REDIS_REPLY_ERROR; }

// Uses len rather than a terminating null, so payload bytes after an embedded null are kept; null
// and non-string replies give an empty string.
std::string text(const redisReply *reply) { return reply && reply->str ? std::string(reply->str, reply->len) : std::string(); }

/// The first `count` space-separated fields of a header line and the rest of it.
std::vector<std::string_view> fields(std::string_view line, std::size_t count)
{
    // For example, fields("a b c d", 2) gives "a", "b" and "c d", so a last field such as a room
    // may itself hold spaces. A line with too few spaces gives fewer entries, which callers reject
    // by the size.
    std::vector<std::string_view> out;
    while (out.size() < count) {
        const auto space = line.find(' ');
        if (space == std::string_view::npos)
            break;
        out.push_back(line.substr(0, space));
        line.remove_prefix(space + 1);
    }
    out.push_back(line);
    return out;
}

} // namespace

// ---------------------------------------------------------------- Connection

/// One hiredis asynchronous context, driven by the io_context: hiredis says when it wants
/// to read or write, and the descriptor's readiness waits call it back.
class RedisBus::Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(asio::io_context &io)
        : m_io(io)
        , m_fd(io)
    {
    }
    // Freeing the context answers each of its waiting commands with a null reply.
    ~Connection() { close(); }

    bool open(const RedisConfig &config, std::function<void(const std::string &)> onLost, std::string &error)
    {
        // The connect does not block: only immediate failures show in err, and later ones arrive
        // through the connect callback.
        m_context = redisAsyncConnect(config.host.c_str(), config.port);
        if (!m_context) {
            error = "out of memory";
            return false;
        }
        if (m_context->err) {
            error = m_context->errstr;
            redisAsyncFree(m_context);
            m_context = nullptr;
            return false;
        }
        // The descriptor first: setting the connect callback already asks for a write wait.
        boost::system::error_code ec;
        // The descriptor object takes the socket only to wait on it; detach releases it again, so
        // only hiredis closes it.
        m_fd.assign(m_context->c.fd, ec);
        if (ec) {
            error = ec.message();
            redisAsyncFree(m_context);
            m_context = nullptr;
            return false;
        }
        m_onLost = std::move(onLost);
        m_context->data = this;
        m_context->ev.data = this;
        // The hooks only record what hiredis wants; arm starts the actual wait, at most one per
        // direction.
        m_context->ev.addRead = [](void *self) { static_cast<Connection *>(self)->want(true, true); };
        m_context->ev.delRead = [](void *self) { static_cast<Connection *>(self)->want(true, false); };
        m_context->ev.addWrite = [](void *self) { static_cast<Connection *>(self)->want(false, true); };
        m_context->ev.delWrite = [](void *self) { static_cast<Connection *>(self)->want(false, false); };
        m_context->ev.cleanup = [](void *self) { static_cast<Connection *>(self)->detach(); };
        // Success is not reported here; the bus learns the link is usable from the PING reply.
        redisAsyncSetConnectCallback(m_context, [](const redisAsyncContext *context, int status) {
            if (status != REDIS_OK)
                static_cast<Connection *>(context->data)->lost(context->errstr ? context->errstr : "cannot connect");
        });
        // A clean close, such as one from freeing the context, reports "closed"; any other status
        // reports hiredis's error text.
        redisAsyncSetDisconnectCallback(m_context, [](const redisAsyncContext *context, int status) {
            static_cast<Connection *>(context->data)
                ->lost(status == REDIS_OK ? std::string("closed") : std::string(context->errstr ? context->errstr : "error"));
        });
        return true;
    }

    [[nodiscard]] redisAsyncContext *context() const { return m_context; }

    /// Frees the context: its waiting commands are answered with no reply.
    void close()
    {
        // m_context is cleared through the context's cleanup hook, which hiredis runs while
        // freeing it and which calls detach.
        if (m_context) {
            redisAsyncContext *context = m_context;
            redisAsyncFree(context);
        }
    }

private:
    // A del hook only clears the flag: a wait still pending then completes without calling hiredis
    // and is not renewed.
    void want(bool read, bool on)
    {
        (read ? m_reading : m_writing) = on;
        if (on)
            arm(read);
    }

    void arm(bool read)
    {
        bool &waiting = read ? m_waitingRead : m_waitingWrite;
        // The waiting flag keeps a second async_wait in the same direction from starting while one
        // is outstanding.
        if (waiting || !m_context)
            return;
        waiting = true;
        m_fd.async_wait(read ? asio::posix::stream_descriptor::wait_read : asio::posix::stream_descriptor::wait_write,
                        [weak = weak_from_this(), read](boost::system::error_code ec) {
                            // A wait that completes after its Connection was freed does nothing.
                            auto self = weak.lock();
                            if (!self)
                                return;
                            (read ? self->m_waitingRead : self->m_waitingWrite) = false;
                            if (ec || !self->m_context || !(read ? self->m_reading : self->m_writing))
                                return;
                            // The descriptor is watched edge-triggered: what is left readable (or
                            // writable) now raises no new event, so hiredis is called again until
                            // nothing is left to read, or until a write makes no progress.
                            if (read) {
                                do
                                    redisAsyncHandleRead(self->m_context);
                                while (self->m_context && self->m_reading && self->bytesReadable() > 0);
                            } else {
                                // Suppose 100 bytes are queued and a write sends 60: 40 are left,
                                // fewer than 100, so the loop writes again. If that pass sends
                                // nothing, 40 is not below 40, so the loop stops and waits for
                                // writability.
                                std::size_t left = 0;
                                do {
                                    left = sdslen(self->m_context->c.obuf);
                                    redisAsyncHandleWrite(self->m_context);
                                } while (self->m_context && self->m_writing && sdslen(self->m_context->c.obuf) > 0
                                         && sdslen(self->m_context->c.obuf) < left);
                            }
                            // The context may have gone meanwhile (an error frees it).
                            if (self->m_context && (read ? self->m_reading : self->m_writing))
                                self->arm(read);
                        });
    }

    [[nodiscard]] int bytesReadable() const
    {
        int bytes = 0;
        // FIONREAD gives the bytes queued on the socket; a failed ioctl counts as 0 and so ends
        // the read loop.
        return ::ioctl(m_context->c.fd, FIONREAD, &bytes) == 0 ? bytes : 0;
    }

    /// hiredis frees the context: the descriptor is its own to close.
    void detach()
    {
        boost::system::error_code ec;
        // Cancelling makes pending waits complete with an error, so their handlers return before
        // touching the freed context; release hands the socket back unclosed.
        m_fd.cancel(ec);
        (void)m_fd.release();
        m_context = nullptr;
        m_reading = m_writing = false;
    }

    void lost(const std::string &why)
    {
        // A Connection reports its loss once, whichever callback comes first.
        if (m_lostReported)
            return;
        m_lostReported = true;
        // Told later: hiredis is in the middle of freeing the context.
        asio::post(m_io, [weak = weak_from_this(), why] {
            if (auto self = weak.lock(); self && self->m_onLost)
                self->m_onLost(why);
        });
    }

    asio::io_context &m_io;
    asio::posix::stream_descriptor m_fd;
    redisAsyncContext *m_context = nullptr;
    std::function<void(const std::string &)> m_onLost;
    bool m_reading = false;
    bool m_writing = false;
    bool m_waitingRead = false;
    bool m_waitingWrite = false;
    bool m_lostReported = false;
};

// ---------------------------------------------------------------- RedisBus

namespace {

// Allocated for each command and held by hiredis as privdata until onCommandReply takes it back;
// destroying points at the bus's flag.
struct PendingReply {
    const bool *destroying;
    std::function<void(redisReply *)> reply;
};

void onCommandReply(redisAsyncContext *, void *reply, void *privdata)
{
    // The unique_ptr deletes the record whatever the reply was.
    std::unique_ptr<PendingReply> pending(static_cast<PendingReply *>(privdata));
    // While the bus is being destroyed, freeing the contexts answers the waiting commands; their
    // handlers capture the bus, so they are skipped.
    if (!*pending->destroying && pending->reply)
        pending->reply(static_cast<redisReply *>(reply));
}

} // namespace

RedisBus::RedisBus(asio::io_context &io, Hub &hub, const RedisConfig &config)
    : m_io(io)
    , m_hub(hub)
    , m_config(config)
    , m_id(config.instanceId.empty() ? randomAlphanumeric(12, "abcdefghijklmnopqrstuvwxyz0123456789") : config.instanceId)
    , m_reconnectTimer(io)
    , m_heartbeatTimer(io)
    , m_resyncTimer(io)
{
}

RedisBus::~RedisBus()
{
    // The flag is set first so that the null replies produced by dropping the connections reach no
    // handler.
    m_destroying = true;
    m_pub.reset();
    m_sub.reset();
}

void RedisBus::start()
{
    m_started = true;
    logLine("redis: instance " + m_id + " shares its rooms through " + m_config.host + ":" + std::to_string(m_config.port));
    connect();
    // The heartbeat loop starts even before connecting; while the bus is down, each tick only
    // re-arms the timer.
    heartbeat();
}

void RedisBus::connect()
{
    // Once stop has run, a pending reconnect opens nothing.
    if (m_stopping)
        return;
    // Each attempt uses fresh connections, and readiness is counted again from nothing.
    m_pub = std::make_shared<Connection>(m_io);
    m_sub = std::make_shared<Connection>(m_io);
    m_pubReady = m_subReady = false;
    // Each Connection reports only while it is still the current one; reports from connections
    // replaced by a later attempt are ignored.
    auto onLost = [this](const Connection *connection) {
        return [this, connection](const std::string &why) {
            if (connection == m_pub.get() || connection == m_sub.get())
                connectionLost(why);
        };
    };
    std::string error;
    // If either open fails, connectionLost drops both and schedules the next attempt.
    if (!m_pub->open(m_config, onLost(m_pub.get()), error) || !m_sub->open(m_config, onLost(m_sub.get()), error)) {
        connectionLost(error);
        return;
    }
    const auto checkAuth = [this](redisReply *reply) {
        if (reply && reply->type == REDIS_REPLY_ERROR)
            connectionLost("the server refused the password: " + text(reply));
    };
    // AUTH is queued ahead of PING on the same connection, so the PING answer comes after the
    // login has been judged.
    if (!m_config.password.empty()) {
        command(m_pub.get(), {"AUTH", m_config.password}, checkAuth);
        command(m_sub.get(), {"AUTH", m_config.password}, checkAuth);
    }
    command(m_pub.get(), {"PING"}, [this](redisReply *reply) {
        if (isError(reply)) {
            // A null reply is left to the connection's own loss report.
            if (reply)
                connectionLost(text(reply));
            return;
        }
        m_pubReady = true;
        if (m_subReady)
            becomeUp();
    });
    const std::string own = kInstanceChannel + m_id;
    const char *argv[] = {"SUBSCRIBE", own.c_str(), kControl.c_str()};
    // 9 is the length of "SUBSCRIBE".
    const size_t lengths[] = {9, own.size(), kControl.size()};
    // This callback receives the subscribe confirmations and then every later message on the
    // connection; onChannelMessage counts the subscriber ready at the control channel's
    // confirmation.
    redisAsyncCommandArgv(m_sub->context(), &RedisBus::onSubscriberReply, this, 3, argv, lengths);
}

void RedisBus::connectionLost(const std::string &why)
{
    // The first report moves both connections away, so later reports before the next attempt are
    // ignored.
    if (m_stopping || (!m_pub && !m_sub))
        return;
    if (m_up)
        logLine("redis: lost (" + why + "); rooms go on here alone until it is back");
    else
        logThrottled("redis: cannot connect (" + why + "); trying again");
    m_up = false;
    m_heartbeatPending = false;
    m_resyncTimer.cancel();
    // Freed later: this may be running inside one of their callbacks.
    asio::post(m_io, [pub = std::move(m_pub), sub = std::move(m_sub)] {});
    m_reconnectTimer.expires_after(m_backoff);
    m_reconnectTimer.async_wait([this](boost::system::error_code ec) {
        if (!ec)
            connect();
    });
    // After a success the delays run 250, 500, 1000, 2000 and 4000 ms, then stay at 5000 ms.
    m_backoff = std::min<std::chrono::milliseconds>(m_backoff * 2, std::chrono::seconds(5));
}

void RedisBus::becomeUp()
{
    m_up = true;
    // A fresh link resets the backoff and the log throttle, so the next failure is logged at once.
    m_backoff = std::chrono::milliseconds(250);
    m_lastLog = {};
    logLine("redis: connected as instance " + m_id);
    if (!m_announced) {
        // A restart under the same id: the others forget the peers of its former run.
        m_announced = true;
        command(m_pub.get(), {"PUBLISH", kControl, "G " + m_id + " " + m_id});
    }
    // Replaces this instance's records in Redis with the local view, and re-announces each local
    // peer to the other instances.
    registerAll();
    // Departures queued while down go to the instances that held the room at the time.
    for (const Departure &departure : m_departed) {
        for (const std::string &instance : departure.instances)
            publishTo(instance, "L " + m_id + " " + departure.peerId + " " + departure.room);
    }
    m_departed.clear();
    // Beats at once to renew liveness, even if a beat of the lost link was still unanswered.
    m_heartbeatPending = false;
    heartbeat();
    // After a Redis restart the others register again too: compare the rooms once they have.
    m_resyncTimer.expires_after(std::chrono::seconds(m_config.expirySeconds));
    m_resyncTimer.async_wait([this](boost::system::error_code ec) {
        if (!ec && m_up)
            resync();
    });
}

void RedisBus::registerAll()
{
    // The script takes no keys ("0"); for example, ARGV is id, expiry, room1, peerA, room1, peerB,
    // one pair per local peer.
    Args args{"EVAL", kRegister, "0", m_id, std::to_string(m_config.expirySeconds)};
    for (const auto &[room, peers] : m_local) {
        for (const std::string &peer : peers) {
            args.push_back(room);
            args.push_back(peer);
        }
    }
    command(m_pub.get(), args);
    // The others may have counted this instance gone meanwhile.
    for (const auto &[room, peers] : m_local) {
        for (const std::string &instance : instancesOf(room)) {
            for (const std::string &peer : peers)
                publishTo(instance, "J " + m_id + " " + peer + " " + room);
        }
    }
}

void RedisBus::resync()
{
    for (const auto &[room, peers] : m_local) {
        // The room is copied into the handler, because the room may be left before the reply
        // comes; the m_local test then drops the reply.
        command(m_pub.get(), {"HGETALL", kMembers + room}, [this, room = room](redisReply *reply) {
            if (isError(reply) || reply->type != REDIS_REPLY_ARRAY || !m_local.count(room))
                return;
            std::unordered_map<std::string, std::string> now;
            // Replies come as peer and instance pairs; this instance's own records are skipped.
            for (std::size_t i = 0; i + 1 < reply->elements; i += 2) {
                std::string instance = text(reply->element[i + 1]);
                if (instance != m_id)
                    now.emplace(text(reply->element[i]), std::move(instance));
            }
            auto &known = m_remote[room];
            std::vector<std::string> gone;
            for (const auto &[peer, instance] : known) {
                if (!now.count(peer))
                    gone.push_back(peer);
            }
            // The remote view is replaced wholesale, so peers new in Redis are learned, and those
            // missing from it are reported below.
            known = std::move(now);
            // Instances that joined the room while this one was away learn of its members.
            for (const std::string &instance : instancesOf(room)) {
                for (const std::string &peer : m_local[room])
                    publishTo(instance, "J " + m_id + " " + peer + " " + room);
            }
            for (const std::string &peer : gone)
                m_hub.remotePeerGone(room, peer);
        });
    }
}

void RedisBus::heartbeat()
{
    if (m_stopping)
        return;
    const auto period = std::chrono::seconds(m_config.heartbeatSeconds);
    if (m_up) {
        if (m_heartbeatPending) {
            // With heartbeatSeconds 5, a beat sent at 0 s is still pending at the 5 s tick; at the
            // 10 s tick the link counts as lost.
            if (std::chrono::steady_clock::now() - m_heartbeatSent >= 2 * period) {
                connectionLost("no answer to the heartbeat");
            }
        } else {
            m_heartbeatPending = true;
            m_heartbeatSent = std::chrono::steady_clock::now();
            command(m_pub.get(), {"EVAL", kBeat, "0", m_id, std::to_string(m_config.expirySeconds)},
                    [this](redisReply *reply) {
                        // Cleared even on an error reply, so a refused beat never counts as
                        // silence.
                        m_heartbeatPending = false;
                        if (isError(reply) || reply->type != REDIS_REPLY_ARRAY) {
                            if (reply)
                                logThrottled("redis: heartbeat refused: " + text(reply));
                            return;
                        }
                        // The script has already withdrawn these instances; the G line tells every
                        // instance to drop their peers.
                        for (std::size_t i = 0; i < reply->elements; ++i)
                            command(m_pub.get(), {"PUBLISH", kControl, "G " + m_id + " " + text(reply->element[i])});
                    });
        }
    }
    // Re-armed on every tick, whether the bus is up or down, until stop cancels it.
    m_heartbeatTimer.expires_after(period);
    m_heartbeatTimer.async_wait([this](boost::system::error_code ec) {
        if (!ec)
            heartbeat();
    });
}

void RedisBus::stop(std::function<void()> done)
{
    m_stopping = true;
    m_reconnectTimer.cancel();
    m_heartbeatTimer.cancel();
    m_resyncTimer.cancel();
    // With Redis unreachable there is nothing to withdraw, so done runs before stop returns.
    if (!m_up) {
        done();
        return;
    }
    // done runs once, on whichever comes first: the script's reply or the one-second deadline
    // below.
    auto once = std::make_shared<std::function<void()>>(std::move(done));
    auto finish = [once] {
        if (*once) {
            auto f = std::move(*once);
            *once = nullptr;
            f();
        }
    };
    command(m_pub.get(), {"EVAL", kStop, "0", m_id}, [finish](redisReply *) { finish(); });
    // The reconnect timer is free to serve as the deadline, because connect does nothing once
    // stopping.
    m_reconnectTimer.expires_after(std::chrono::seconds(1));
    m_reconnectTimer.async_wait([finish](boost::system::error_code ec) {
        if (!ec)
            finish();
    });
}

void RedisBus::command(Connection *on, const Args &args, Reply reply)
{
    // Between attempts there is no context, and the command is answered with a null reply.
    redisAsyncContext *context = on ? on->context() : nullptr;
    std::vector<const char *> argv;
    std::vector<size_t> lengths;
    argv.reserve(args.size());
    lengths.reserve(args.size());
    for (const std::string &arg : args) {
        argv.push_back(arg.data());
        lengths.push_back(arg.size());
    }
    auto *pending = new PendingReply{&m_destroying, std::move(reply)};
    // hiredis formats the arguments into its output buffer at once, so the pointers into args need
    // not outlive this call.
    if (!context
        || redisAsyncCommandArgv(context, &onCommandReply, pending, int(argv.size()), argv.data(), lengths.data()) != REDIS_OK) {
        // Answered later, as hiredis would: with no reply.
        asio::post(m_io, [owned = std::unique_ptr<PendingReply>(pending)]() mutable {
            onCommandReply(nullptr, nullptr, owned.release());
        });
    }
}

void RedisBus::publishTo(const std::string &instance, std::string message)
{
    command(m_pub.get(), {"PUBLISH", kInstanceChannel + instance, std::move(message)});
}

std::vector<std::string> RedisBus::instancesOf(const std::string &room) const
{
    // Lists the distinct holding instances in first-seen order, using a linear search for
    // duplicates.
    std::vector<std::string> instances;
    const auto it = m_remote.find(room);
    if (it == m_remote.end())
        return instances;
    for (const auto &[peer, instance] : it->second) {
        if (std::find(instances.begin(), instances.end(), instance) == instances.end())
            instances.push_back(instance);
    }
    return instances;
}

void RedisBus::admit(const std::string &room, const std::string &peerId, std::uint32_t limit,
                     std::function<void(bool admitted)> done)
{
    // Without Redis the room limit is checked against no shared count; the peer reaches Redis
    // later through registerAll.
    if (!m_up) {
        logThrottled("redis: unreachable; a peer joins on this instance's count of its room alone");
        m_local[room].insert(peerId);
        done(true);
        return;
    }
    // Two keys: the room's member hash and this instance's set of rooms. ARGV carries the peer,
    // the instance, the limit and the room, in the order the script reads them.
    command(m_pub.get(), {"EVAL", kAdmit, "2", kMembers + room, kRooms + m_id, peerId, m_id, std::to_string(limit), room},
            [this, room, peerId, done = std::move(done)](redisReply *reply) {
                if (isError(reply) || reply->type != REDIS_REPLY_ARRAY || reply->elements == 0) {
                    // Redis went away meanwhile: registered with the others once it is back.
                    logThrottled("redis: no answer to a join (" + (reply ? text(reply) : std::string("connection lost"))
                                 + "); the peer joins on this instance's count alone");
                    m_local[room].insert(peerId);
                    done(true);
                    return;
                }
                // The script answered {0} because the room is full, and nothing was recorded.
                if (reply->element[0]->integer == 0) {
                    done(false);
                    return;
                }
                admitted(room, peerId, reply);
                done(true);
            });
}

void RedisBus::admitted(const std::string &room, const std::string &peerId, redisReply *members)
{
    m_local[room].insert(peerId);
    auto &known = m_remote[room];
    // For a reply of 1, p1, instA, p2, instB (5 elements), i=1 reads p1 and instA, i=3 reads p2
    // and instB, and i=5 stops because 6 is not below 5.
    for (std::size_t i = 1; i + 1 < members->elements; i += 2) {
        std::string instance = text(members->element[i + 1]);
        if (instance != m_id)
            known[text(members->element[i])] = std::move(instance);
    }
    // Only after the member list is read are the holding instances known, and each is told of the
    // new peer.
    for (const std::string &instance : instancesOf(room))
        publishTo(instance, "J " + m_id + " " + peerId + " " + room);
}

void RedisBus::left(const std::string &room, const std::string &peerId)
{
    const auto it = m_local.find(room);
    if (it != m_local.end())
        it->second.erase(peerId);
    // A room not known here counts as empty too.
    const bool empty = it == m_local.end() || it->second.empty();
    // Taken before the room is forgotten below, so the leave still reaches its holders.
    const std::vector<std::string> instances = instancesOf(room);
    if (m_up) {
        command(m_pub.get(), {"HDEL", kMembers + room, peerId});
        if (empty)
            command(m_pub.get(), {"SREM", kRooms + m_id, room});
        for (const std::string &instance : instances)
            publishTo(instance, "L " + m_id + " " + peerId + " " + room);
    } else if (!instances.empty()) {
        // Queued only when some instance must hear of the leave; becomeUp sends it.
        m_departed.push_back({room, peerId, instances});
    }
    if (empty) {
        m_local.erase(room);
        // The remote view goes too, because channel messages for rooms without local peers are
        // ignored.
        m_remote.erase(room);
    }
}

bool RedisBus::publish(const std::string &room, const std::string &senderPeer, const std::optional<std::string> &target,
                       const Outgoing &packet)
{
    std::vector<std::string> instances;
    // A targeted packet goes only to the instance holding the target; an unknown target yields no
    // instance.
    if (target) {
        const auto roomIt = m_remote.find(room);
        if (roomIt != m_remote.end()) {
            if (const auto peer = roomIt->second.find(*target); peer != roomIt->second.end())
                instances.push_back(peer->second);
        }
    } else {
        instances = instancesOf(room);
    }
    if (instances.empty())
        return true;
    // False only when other instances need the packet and Redis is unreachable; true when no
    // instance needs it.
    if (!m_up) {
        logThrottled("redis: unreachable; a message for peers on other instances is dropped");
        return false;
    }
    // For example, "M inst1 peerA - app/room", a newline, then the packet bytes; "-" stands for
    // every peer.
    std::string message = "M " + m_id + " " + senderPeer + " " + (target ? *target : std::string("-")) + " " + room + "\n";
    message.reserve(message.size() + packet->size());
    message += *packet;
    // Every instance but the last gets a copy, and the last gets the message moved.
    for (std::size_t i = 0; i + 1 < instances.size(); ++i)
        publishTo(instances[i], message);
    publishTo(instances.back(), std::move(message));
    return true;
}

bool RedisBus::hasRemotePeer(const std::string &room, const std::string &peerId) const
{
    const auto it = m_remote.find(room);
    return it != m_remote.end() && it->second.count(peerId) > 0;
}

void RedisBus::onSubscriberReply(redisAsyncContext *, void *reply, void *privdata)
{
    auto *self = static_cast<RedisBus *>(privdata);
    // A null reply comes when the subscriber connection is freed.
    if (self->m_destroying || !reply)
        return;
    self->onChannelMessage(static_cast<redisReply *>(reply));
}

void RedisBus::onChannelMessage(redisReply *reply)
{
    // Pub/sub replies are arrays of kind, channel and payload.
    if (reply->type != REDIS_REPLY_ARRAY || reply->elements < 3)
        return;
    const std::string kind = text(reply->element[0]);
    if (kind == "subscribe") {
        // Only the control channel's confirmation counts, and with both channels in one SUBSCRIBE
        // it is the second one confirmed.
        if (text(reply->element[1]) == kControl) {
            m_subReady = true;
            if (m_pubReady)
                becomeUp();
        }
        return;
    }
    if (kind != "message")
        return;
    const redisReply *payload = reply->element[2];
    if (!payload->str)
        return;
    const std::string_view whole(payload->str, payload->len);
    const auto newline = whole.find('\n');
    const std::string_view head = whole.substr(0, newline);
    // The shortest usable head is a type, a space and one character, so head.substr(2) below
    // always has a start.
    if (head.size() < 3)
        return;
    const char type = head[0];
    if (type == 'G') {
        // From "G a b", the fields are a and b. When origin equals instance, it is the
        // announcement an instance makes at its first connection, marking a restart.
        const auto f = fields(head.substr(2), 1); // origin, instance
        if (f.size() == 2)
            instanceGone(std::string(f[1]), f[0] == f[1]);
        return;
    }
    if (type == 'M') {
        const auto f = fields(head.substr(2), 3); // origin, sender, target, room
        // A packet needs its newline; lines this instance sent itself are ignored.
        if (f.size() != 4 || f[0] == m_id || newline == std::string_view::npos)
            return;
        const std::string room(f[3]);
        if (!m_local.count(room))
            return;
        // emplace learns the sender's instance only if that peer is not known yet; an existing
        // entry is kept.
        m_remote[room].emplace(std::string(f[1]), std::string(f[0]));
        auto packet = std::make_shared<const std::string>(whole.substr(newline + 1));
        m_hub.deliverRemote(room, f[2] == "-" ? std::nullopt : std::optional<std::string>(f[2]), packet);
        return;
    }
    if (type == 'J' || type == 'L') {
        const auto f = fields(head.substr(2), 2); // origin, peer, room
        if (f.size() != 3 || f[0] == m_id)
            return;
        const std::string room(f[2]);
        if (!m_local.count(room))
            return;
        const std::string peer(f[1]);
        if (type == 'J') {
            m_remote[room][peer] = std::string(f[0]);
        } else if (m_remote[room].erase(peer)) {
            m_hub.remotePeerGone(room, peer);
        }
    }
}

void RedisBus::instanceGone(const std::string &instance, bool restarted)
{
    if (instance == m_id) {
        // Counted gone by another instance (this one stalled): its members are registered again.
        if (!restarted && m_up) {
            logLine("redis: the other instances counted this one gone; registering its members again");
            registerAll();
        }
        return;
    }
    std::size_t count = 0;
    // Each peer held by the gone instance is dropped from every room and reported gone to the hub.
    for (auto &[room, peers] : m_remote) {
        std::vector<std::string> gone;
        for (const auto &[peer, holder] : peers) {
            if (holder == instance)
                gone.push_back(peer);
        }
        for (const std::string &peer : gone) {
            peers.erase(peer);
            m_hub.remotePeerGone(room, peer);
        }
        count += gone.size();
    }
    if (restarted) // it started again under its id
        logLine("redis: instance " + instance + " started; " + std::to_string(count) + " peers of its former run announced as gone here");
    else
        logLine("redis: instance " + instance + " is gone; " + std::to_string(count) + " of its peers announced as gone here");
}

void RedisBus::logThrottled(const std::string &line)
{
    const auto now = std::chrono::steady_clock::now();
    // The first call always logs, because m_lastLog starts as the zero time point.
    if (m_lastLog != std::chrono::steady_clock::time_point{} && now - m_lastLog < std::chrono::seconds(10)) {
        ++m_suppressedLogs;
        return;
    }
    m_lastLog = now;
    // If 3 lines were held back in the last 10 s, the next line ends with "(3 more such lines left
    // out)".
    logLine(m_suppressedLogs ? line + " (" + std::to_string(m_suppressedLogs) + " more such lines left out)" : line);
    m_suppressedLogs = 0;
}

} // namespace tablebee::server

#pragma once

#include "room_bus.h"
#include "server_config.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct redisReply;
struct redisAsyncContext;

namespace tablebee::server {

class Hub;

/// Shares the hub's rooms with other hive-server instances through one Redis server.
///
/// Each instance listens on a channel of its own ("hive:inst:<id>") and on "hive:ctl". A room's
/// members are a hash in Redis (peer id -> instance id), checked against the room's limit and
/// added in one script, so that the limit holds over every instance; the script answers the
/// members already there, and the joining instance tells their instances of its peer. From
/// then on every instance with members in a room knows the others' peers and which instance
/// holds each: a message is published once to each of those instances, on the one publishing
/// connection, so that each sender's messages keep their order.
///
/// Each instance renews a liveness key with an expiry; at every heartbeat it looks for
/// instances whose key has expired, withdraws their records and announces them gone on
/// "hive:ctl", and every instance then tells its members "bye" for their peers.
///
/// Without Redis the local rooms go on, cross-instance delivery is refused (logged, a few
/// lines at most), and the bus reconnects with a growing pause; back, it registers its
/// members again and checks its view of the rooms against Redis.
class RedisBus final : public RoomBus {
public:
    RedisBus(boost::asio::io_context &io, Hub &hub, const RedisConfig &config);
    ~RedisBus() override;
    RedisBus(const RedisBus &) = delete;
    RedisBus &operator=(const RedisBus &) = delete;

    void start();
    /// Withdraws this instance's records from Redis (its members have left by then), then
    /// calls `done`: at once without Redis, after a second at most otherwise.
    void stop(std::function<void()> done);

    [[nodiscard]] const std::string &instanceId() const { return m_id; }
    [[nodiscard]] bool up() const { return m_up; }

    void admit(const std::string &room, const std::string &peerId, std::uint32_t limit,
               std::function<void(bool admitted)> done) override;
    void left(const std::string &room, const std::string &peerId) override;
    bool publish(const std::string &room, const std::string &senderPeer, const std::optional<std::string> &target,
                 const Outgoing &packet) override;
    [[nodiscard]] bool hasRemotePeer(const std::string &room, const std::string &peerId) const override;

    class Connection;

private:
    using Reply = std::function<void(redisReply *)>;
    using Args = std::vector<std::string>;

    void connect();
    void connectionLost(const std::string &why);
    void becomeUp();
    void heartbeat();
    void registerAll();
    void resync();
    void command(Connection *on, const Args &args, Reply reply = {});
    void publishTo(const std::string &instance, std::string message);
    void onChannelMessage(redisReply *reply);
    /// `restarted`: announced by the instance itself, starting again under its id.
    void instanceGone(const std::string &instance, bool restarted);
    void admitted(const std::string &room, const std::string &peerId, redisReply *members);
    /// Instances other than this one with members in `room`.
    [[nodiscard]] std::vector<std::string> instancesOf(const std::string &room) const;
    void logThrottled(const std::string &line);
    static void onSubscriberReply(::redisAsyncContext *context, void *reply, void *privdata);

    boost::asio::io_context &m_io;
    Hub &m_hub;
    RedisConfig m_config;
    std::string m_id;
    std::shared_ptr<Connection> m_pub;
    std::shared_ptr<Connection> m_sub;
    bool m_started = false;
    bool m_stopping = false;
    bool m_up = false;
    bool m_pubReady = false;
    bool m_subReady = false;
    std::chrono::milliseconds m_backoff{250};
    boost::asio::steady_timer m_reconnectTimer;
    boost::asio::steady_timer m_heartbeatTimer;
    boost::asio::steady_timer m_resyncTimer;
    bool m_announced = false;
    bool m_destroying = false;
    bool m_heartbeatPending = false;
    std::chrono::steady_clock::time_point m_heartbeatSent;

    /// This instance's members by room.
    std::unordered_map<std::string, std::unordered_set<std::string>> m_local;
    /// The other instances' members of the rooms with local members: peer -> instance.
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> m_remote;
    struct Departure {
        std::string room;
        std::string peerId;
        std::vector<std::string> instances;
    };
    /// Members that left while Redis was away: their instances hear of it once it is back.
    std::vector<Departure> m_departed;

    std::chrono::steady_clock::time_point m_lastLog{};
    std::uint64_t m_suppressedLogs = 0;
};

} // namespace tablebee::server

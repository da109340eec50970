// The "redis" section of hive-server's configuration: off unless given, and every refusal
// names the member at fault, never a value (the password least of all).

#include "server_config.h"

#include <QTest>

using namespace tablebee::server;

namespace {

// The members are spliced in right after the appKeys array and before the closing brace, so each
// argument must begin with a comma, or be empty, for the result to stay JSON; "" gives just the
// one app key.
std::string configWith(const std::string &members)
{
    return R"({"appKeys":[{"key":"k","secret":"s","owner":"o"}])" + members + "}";
}

} // namespace

class TestServerConfigRedis : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void offUnlessGiven()
    {
        const auto loaded = parseConfig(configWith(""), ".");
        QVERIFY(loaded.config);
        // Without a "redis" member the section stays unset, which is what "off unless given" means
        // here.
        QVERIFY(!loaded.config->redis);
    }

    void readsTheSection()
    {
        const auto loaded = parseConfig(
            configWith(R"(,"tokenSecret":"t","redis":{"host":"10.0.0.5","port":6380,"password":"pw","instanceId":"hive-1.a_b"})"), ".");
        QVERIFY2(loaded.config, loaded.error.c_str());
        const RedisConfig &redis = *loaded.config->redis;
        QCOMPARE(redis.host, std::string("10.0.0.5"));
        QCOMPARE(redis.port, 6380);
        QCOMPARE(redis.password, std::string("pw"));
        QCOMPARE(redis.instanceId, std::string("hive-1.a_b"));
        // The input above sets neither heartbeatSeconds nor expirySeconds, so these are the
        // parser's defaults; 6 is more than two heartbeats of 2, which the refusal rows require.
        QCOMPARE(redis.heartbeatSeconds, 2u);
        QCOMPARE(redis.expirySeconds, 6u);
    }

    void refusals_data()
    {
        QTest::addColumn<std::string>("members");
        QTest::addColumn<std::string>("named");
        const std::string secret = R"(,"tokenSecret":"t")";
        // Only this row leaves out tokenSecret, so even an empty redis object is refused for its
        // lack; every other row adds the secret so that the redis member alone is at fault.
        QTest::newRow("without a token secret") << std::string(R"(,"redis":{})") << std::string("tokenSecret");
        QTest::newRow("not an object") << secret + R"(,"redis":"127.0.0.1")" << std::string("redis is not an object");
        QTest::newRow("empty host") << secret + R"(,"redis":{"host":""})" << std::string("redis.host");
        QTest::newRow("port 0") << secret + R"(,"redis":{"port":0})" << std::string("redis.port");
        QTest::newRow("port of the wrong type") << secret + R"(,"redis":{"port":"6379"})" << std::string("redis.port");
        QTest::newRow("instance id with a space") << secret + R"(,"redis":{"instanceId":"hive 1"})" << std::string("redis.instanceId");
        // Two heartbeats of 3 make 6, and an expiry of 5 falls within them, so expirySeconds is
        // the member named.
        QTest::newRow("expiry within two heartbeats")
            << secret + R"(,"redis":{"heartbeatSeconds":3,"expirySeconds":5})" << std::string("redis.expirySeconds");
        QTest::newRow("no heartbeat") << secret + R"(,"redis":{"heartbeatSeconds":0})" << std::string("redis.heartbeatSeconds");
        // The array holds the text hunter2, which refusals() checks never shows up in the error.
        QTest::newRow("password of the wrong type")
            << secret + R"(,"redis":{"password":["hunter2"]})" << std::string("redis.password");
    }

    void refusals()
    {
        QFETCH(std::string, members);
        QFETCH(std::string, named);
        const auto loaded = parseConfig(configWith(members), ".");
        QVERIFY(!loaded.config);
        // Only containment is checked, so the error may say more than the member; QVERIFY2 prints
        // the whole error when the check fails.
        QVERIFY2(loaded.error.find(named) != std::string::npos, loaded.error.c_str());
        // Checked on every row, although only the password row puts hunter2 into the input.
        QVERIFY(loaded.error.find("hunter2") == std::string::npos);
    }
};

QTEST_GUILESS_MAIN(TestServerConfigRedis)
#include "test_server_config_redis.moc"

// The room API's checks and the join validation, with the clock fixed.

#include "credentials.h"

#include <QTest>

#include <functional>

using namespace tablebee::server;
using Json = tablebee::protocol::sio::Json;

// Registers std::string with Qt's meta-type system so that QTest data columns can hold it, as the
// startTimes and roomRequest rows do.
Q_DECLARE_METATYPE(std::string)

namespace {

// The one app key and secret that testConfig registers; deviceTarget signs with kSecret by
// default, and roomRequest requires that this secret never appears in an answer's log line.
constexpr std::string_view kKey = "4c6f7265-6d20-4970-7375-6d2064616e63";
constexpr std::string_view kSecret = "tb7f3k9q2m8x4";

// 2024-03-05 07:08:09 UTC
const SystemClock::time_point kNow = std::chrono::sys_days(std::chrono::year(2024) / 3 / 5) + std::chrono::hours(7)
                                     + std::chrono::minutes(8) + std::chrono::seconds(9);

// Configuration every test uses: a single app key whose owner must come back as apiOwner,
// publicHost and publicPath that come back as ipSigserver and ipSigserverPath, and a token secret
// that only the server holds.
ServerConfig testConfig()
{
    ServerConfig config;
    config.publicHost = "hive.example";
    config.publicPath = "/hive/socket.io";
    config.appKeys.push_back({std::string(kKey), std::string(kSecret), "Owner"});
    config.tokenSecret = "server-only";
    return config;
}

// What the device computes: HMAC-SHA1 over room_hours_start, Base64, escaped as a URI component.
std::string deviceTarget(std::string_view key, const std::string &room, const std::string &start, const std::string &hours,
                         std::string_view secret = kSecret, const std::string &encodedRoom = {})
{
    std::string cred = hmacSha1Base64(secret, room + "_" + hours + "_" + start);
    std::string escaped;
    // Only the three Base64 characters that are special in a URI component are escaped; letters
    // and digits pass unchanged.
    for (char c : cred) {
        if (c == '+')
            escaped += "%2B";
        else if (c == '/')
            escaped += "%2F";
        else if (c == '=')
            escaped += "%3D";
        else
            escaped += c;
    }
    // A non-empty encodedRoom lets a test sign one room name but put another, or a percent-escaped
    // form of it, in the path. The server then has to decode the path and match it against the
    // signature.
    return "/api/" + std::string(key) + "/" + (encodedRoom.empty() ? room : encodedRoom) + "/" + start + "/" + hours
           + "?cred=" + escaped + "&room_size=small";
}

// Asks the room API for a 24-hour room starting exactly at kNow, and parses the answer's body;
// every joinCheck row starts from this answer.
Json issuedConfig()
{
    const ServerConfig config = testConfig();
    const TokenSigner signer(config.tokenSecret);
    const HttpAnswer answer = answerRoomRequest(deviceTarget(kKey, "Kv382_1.2.3.4", formatStartTime(kNow), "24"), config,
                                                signer, kNow);
    return Json::parse(answer.body);
}

// rid is taken from room_key and uid from displayName; the other members keep their own names. A
// member the answer lacks becomes null.
Json joinRequestFrom(const Json &answer)
{
    Json join;
    join["type"] = "joinRoom";
    join["key"] = std::string(kKey);
    for (const char *name : {"rid", "uid", "roomCred", "userCred", "start", "len", "timeStamp", "cid", "apiOwner"})
        join[name] = answer.value(name == std::string("rid") ? "room_key" : name == std::string("uid") ? "displayName" : name, Json());
    join["autoIntroduce"] = true;
    // Matches the isPrivileged value of 0 that roomRequest requires of a successful answer.
    join["isPrivileged"] = 0;
    return join;
}

} // namespace

using Mutation = std::function<void(Json &)>;
// Lets a QTest column hold a function that alters the issued join request before it is checked.
Q_DECLARE_METATYPE(Mutation)

class TestCredentials : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void credentialIsWhatTheDeviceSigns();
    void startTimes_data();
    void startTimes();
    void roomRequest_data();
    void roomRequest();
    void joinCheck_data();
    void joinCheck();
    void newAppKey();
};

void TestCredentials::credentialIsWhatTheDeviceSigns()
{
    // Reference value from: printf %s "$text" | openssl dgst -sha1 -hmac tb7f3k9q2m8x4 -binary | base64
    QCOMPARE(hmacSha1Base64(kSecret, "Kv382_1.2.3.4_24_2024-03-05T07:08:09.0Z"), "Vyw9FqgDda0AFOY5mjsqHal7jTS=");
    // The device form has exactly one fractional digit and a trailing Z; startTimes shows that
    // leaving out either one is refused.
    QCOMPARE(formatStartTime(kNow), "2024-03-05T07:08:09.0Z");
}

void TestCredentials::startTimes_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<bool>("valid");
    // Three fractional digits are also accepted. The date must exist on the calendar, so a leap
    // day passes while February 30 and hour 24 fail, and a year beyond SystemClock's range is
    // refused.
    QTest::newRow("device form") << std::string("2024-03-05T07:08:09.0Z") << true;
    QTest::newRow("milliseconds") << std::string("2024-03-05T07:08:09.123Z") << true;
    QTest::newRow("leap day") << std::string("2024-02-29T00:00:00.0Z") << true;
    QTest::newRow("no fraction") << std::string("2024-03-05T07:08:09Z") << false;
    QTest::newRow("no zone") << std::string("2024-03-05T07:08:09.0") << false;
    QTest::newRow("month 13") << std::string("2024-13-05T07:08:09.0Z") << false;
    QTest::newRow("february 30") << std::string("2024-02-30T07:08:09.0Z") << false;
    QTest::newRow("hour 24") << std::string("2024-03-05T24:08:09.0Z") << false;
    QTest::newRow("past the clock's range") << std::string("5238-03-05T07:08:09.0Z") << false;
    QTest::newRow("letters") << std::string("2024-03-0xT07:08:09.0Z") << false;
    QTest::newRow("fraction letter") << std::string("2024-03-05T07:08:09.aZ") << false;
}

void TestCredentials::startTimes()
{
    QFETCH(std::string, text);
    QFETCH(bool, valid);
    QCOMPARE(parseStartTime(text).has_value(), valid);
}

void TestCredentials::roomRequest_data()
{
    QTest::addColumn<std::string>("target");
    QTest::addColumn<int>("status");
    using std::chrono::minutes;
    // Every row signs the same room and start unless its name says otherwise, so each status comes
    // from the one change that row makes.
    const std::string start = formatStartTime(kNow);
    const std::string room = "Kv382_1.2.3.4";

    QTest::newRow("device request") << deviceTarget(kKey, room, start, "24") << 200;
    // Start times 14 minutes from kNow, in either direction, are accepted and 16 minutes are
    // refused with 403, so the tolerance lies between the two.
    QTest::newRow("start 14 min ahead") << deviceTarget(kKey, room, formatStartTime(kNow + minutes(14)), "24") << 200;
    QTest::newRow("start 14 min behind") << deviceTarget(kKey, room, formatStartTime(kNow - minutes(14)), "24") << 200;
    QTest::newRow("start 16 min ahead") << deviceTarget(kKey, room, formatStartTime(kNow + minutes(16)), "24") << 403;
    QTest::newRow("start 16 min behind") << deviceTarget(kKey, room, formatStartTime(kNow - minutes(16)), "24") << 403;
    // An unknown key gives 403 and a missing or wrong signature gives 401. A malformed room, hours
    // or start gives 400, and a path with a segment missing gives 404.
    QTest::newRow("unknown app key") << deviceTarget("00000000-0000-4000-8000-000000000000", room, start, "24") << 403;
    QTest::newRow("wrong secret") << deviceTarget(kKey, room, start, "24", "wrongsecret12") << 401;
    QTest::newRow("no credential") << "/api/" + std::string(kKey) + "/" + room + "/" + start + "/24?room_size=small" << 401;
    // The credential is computed for a different room than the one the path names, so the server
    // recomputes it from the path's room and refuses with 401.
    QTest::newRow("credential of another room")
        << deviceTarget(kKey, "Kv382_5.6.7.8", start, "24", kSecret, room) << 401;
    // Room names are limited to 128 characters: 128 pass and 129 give 400.
    QTest::newRow("128 characters") << deviceTarget(kKey, std::string(128, 'r'), start, "24") << 200;
    QTest::newRow("129 characters") << deviceTarget(kKey, std::string(129, 'r'), start, "24") << 400;
    // The room is signed in decoded form but sent escaped in the path. A space is accepted; a
    // control character, non-ASCII bytes or an invalid escape give 400.
    QTest::newRow("space is printable") << deviceTarget(kKey, "a b", start, "24", kSecret, "a%20b") << 200;
    QTest::newRow("control character") << deviceTarget(kKey, "a\x01", start, "24", kSecret, "a%01") << 400;
    QTest::newRow("non-ASCII") << deviceTarget(kKey, "caf\xc3\xa9", start, "24", kSecret, "caf%C3%A9") << 400;
    QTest::newRow("bad escape") << deviceTarget(kKey, "a", start, "24", kSecret, "a%G1") << 400;
    QTest::newRow("zero hours") << deviceTarget(kKey, room, start, "0") << 400;
    QTest::newRow("hours not a number") << deviceTarget(kKey, room, start, "x") << 400;
    QTest::newRow("malformed start") << deviceTarget(kKey, room, "yesterday", "24") << 400;
    QTest::newRow("segment missing") << "/api/" + std::string(kKey) + "/" + room + "/24?cred=x" << 404;
}

void TestCredentials::roomRequest()
{
    QFETCH(std::string, target);
    QFETCH(int, status);
    const ServerConfig config = testConfig();
    const TokenSigner signer(config.tokenSecret);
    const HttpAnswer answer = answerRoomRequest(target, config, signer, kNow);
    QCOMPARE(int(answer.status), status);
    const Json body = Json::parse(answer.body);
    // Checked for refusals as well as successes: the log line never contains the app secret.
    QVERIFY(answer.logLine.find(kSecret) == std::string::npos);
    if (status != 200) {
        QVERIFY(body["success"] == false);
        QVERIFY(body["message"].is_string());
        return;
    }
    // The keys are collected in the order the body lists them, so the comparison fixes the order
    // of the members as well as which members there are.
    std::vector<std::string> keys;
    for (const auto &[key, value] : body.items())
        keys.push_back(key);
    const std::vector<std::string> expected{"success", "ipSigserver", "ipSigserverPath", "room_key", "roomCred", "userCred",
                                            "displayName", "start", "len", "timeStamp", "cid", "apiOwner", "isPrivileged"};
    QCOMPARE(keys, expected);
    QVERIFY(body["success"] == true);
    QVERIFY(body["ipSigserver"] == "hive.example");
    QVERIFY(body["ipSigserverPath"] == "/hive/socket.io");
    QVERIFY(body["len"] == 24);
    QVERIFY(body["apiOwner"] == "Owner");
    QVERIFY(body["isPrivileged"] == 0);
}

void TestCredentials::joinCheck_data()
{
    QTest::addColumn<Mutation>("mutate");
    QTest::addColumn<int>("nowOffsetMinutes");
    // nowOffsetMinutes shifts the checking clock away from kNow; code is the expected JoinRefusal
    // code.
    QTest::addColumn<int>("code"); // 0: admitted

    const Mutation none = [](Json &) {};
    QTest::newRow("as issued") << none << 0 << 0;
    // A len sent as the text "24" still admits, so checkJoin accepts len either as a number or as
    // its text.
    QTest::newRow("len as text") << Mutation([](Json &j) { j["len"] = "24"; }) << 0 << 0;
    // A grant lasts 24 hours from its start: at 24*60-1 minutes it admits, and at exactly 24*60 it
    // refuses with 401. At 16 minutes before the start it is too early.
    QTest::newRow("just before expiry") << none << 24 * 60 - 1 << 0;
    QTest::newRow("expired") << none << 24 * 60 << 401;
    QTest::newRow("not valid yet") << none << -16 << 401;
    QTest::newRow("unknown key") << Mutation([](Json &j) { j["key"] = "00000000-0000-4000-8000-000000000000"; }) << 0 << 401;
    // Changing the credential, the room, the client id, the duration or the start is refused with
    // 401. A wrong type, a missing or null member, or a request that is not an object is refused
    // with 400.
    QTest::newRow("room credential altered")
        << Mutation([](Json &j) { j["roomCred"] = j["roomCred"].get<std::string>() + "x"; }) << 0 << 401;
    QTest::newRow("other room") << Mutation([](Json &j) { j["rid"] = "another-room"; }) << 0 << 401;
    QTest::newRow("user credential of another client") << Mutation([](Json &j) { j["cid"] = "someone-else"; }) << 0 << 401;
    QTest::newRow("longer duration") << Mutation([](Json &j) { j["len"] = 48; }) << 0 << 401;
    QTest::newRow("later start") << Mutation([](Json &j) { j["start"] = "2024-03-05T07:10:00.0Z"; }) << 0 << 401;
    QTest::newRow("key is a number") << Mutation([](Json &j) { j["key"] = 5; }) << 0 << 400;
    QTest::newRow("rid missing") << Mutation([](Json &j) { j.erase("rid"); }) << 0 << 400;
    QTest::newRow("userCred null") << Mutation([](Json &j) { j["userCred"] = nullptr; }) << 0 << 400;
    QTest::newRow("len negative") << Mutation([](Json &j) { j["len"] = -24; }) << 0 << 400;
    QTest::newRow("len fraction") << Mutation([](Json &j) { j["len"] = 24.5; }) << 0 << 400;
    QTest::newRow("start malformed") << Mutation([](Json &j) { j["start"] = "now"; }) << 0 << 400;
    QTest::newRow("not an object") << Mutation([](Json &j) { j = Json::array({1}); }) << 0 << 400;
}

void TestCredentials::joinCheck()
{
    QFETCH(Mutation, mutate);
    QFETCH(int, nowOffsetMinutes);
    QFETCH(int, code);
    const ServerConfig config = testConfig();
    const TokenSigner signer(config.tokenSecret);
    Json join = joinRequestFrom(issuedConfig());
    mutate(join);
    const auto result = checkJoin(join, config, signer, kNow + std::chrono::minutes(nowOffsetMinutes));
    if (code == 0) {
        const auto *refusal = std::get_if<JoinRefusal>(&result);
        QVERIFY2(!refusal, refusal ? refusal->message.c_str() : "");
        // An admitted request yields a grant whose room key is the requested rid.
        QCOMPARE(std::get<JoinGrant>(result).roomKey, join["rid"].get<std::string>());
    } else {
        QVERIFY(std::holds_alternative<JoinRefusal>(result));
        QCOMPARE(std::get<JoinRefusal>(result).code, code);
    }
    // Tokens of another server never admit.
    const TokenSigner other("another server");
    // The same request that was just admitted is refused by a signer built from a different
    // secret, so what the room API issued is tied to this server's tokenSecret.
    if (code == 0)
        QVERIFY(std::holds_alternative<JoinRefusal>(checkJoin(join, config, other, kNow)));
}

void TestCredentials::newAppKey()
{
    // The key must have the version-4 UUID form: lowercase hex, a version digit of 4, and a
    // variant digit of 8, 9, a or b.
    const std::string key = newUuid();
    QVERIFY(QRegularExpression(u"^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"_qs)
                .match(QString::fromStdString(key))
                .hasMatch());
    // The secret must be 13 lowercase letters or digits. A second call of each generator must give
    // a different value.
    const std::string secret = newAppSecret();
    QVERIFY(QRegularExpression(u"^[a-z0-9]{13}$"_qs).match(QString::fromStdString(secret)).hasMatch());
    QVERIFY(newUuid() != key);
    QVERIFY(newAppSecret() != secret);
}

QTEST_GUILESS_MAIN(TestCredentials)
#include "test_credentials.moc"

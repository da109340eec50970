// The relay's text reader against the reading through a JSON tree: where it takes a message
// it must give its recipients the same message (members, their order, the sender's "mid" and
// "rid") and the same target; what it does not take falls to the tree, which judges it.

#include "relay_text.h"
#include "signalling.h"

#include <QTest>

using namespace tablebee::server;
using tablebee::protocol::sio::Json;

namespace {

const Sender kSender{"peer-A", "room-1"};

/// The message of a relayed Engine.IO packet: `42["message","<text>"]`.
Json messageOf(const std::string &packet)
{
    const Json event = Json::parse(packet.substr(2));
    return Json::parse(event.at(1).get<std::string>());
}

/// What a client sends: the message's text as the event's argument.
std::string eventOf(std::string_view messageText) { return "2" + Json::array({"message", messageText}).dump(); }

std::string nested(int depth) { return R"({"type":"x","v":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}"; }

} // namespace

class TestRelayText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameAsTheTree_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("taken");
        const auto row = [](const char *name, const std::string &text, bool taken) {
            QTest::newRow(name) << QByteArray::fromStdString(text) << taken;
        };
        row("claimed sender replaced in place", eventOf(R"({"type":"public","mid":"forged","rid":"other","data":"U2FsdGVk"})"), true);
        row("sender appended", eventOf(R"({"type":"public","data":"abc"})"), true);
        row("laid out with spaces and lines", eventOf("{\n  \"type\" : \"public\",\n\t\"data\": [1, 2.50, {\"a\": null}] \n}"), true);
        row("quotes, braces and escapes in texts", eventOf("{\"type\":\"public\",\"data\":\"}\\\"]\\\\\\\"{\",\"n\":{\"k\":\"a\\\\\\\\\\\"b\",\"e\":\"\\u00e9\\n\"}}"), true);
        row("addressed", eventOf(R"({"type":"private","target":"peer-B","data":"x"})"), true);
        row("null target", eventOf(R"({"type":"public","target":null,"data":"x"})"), true);
        row("non-ASCII as written", eventOf("{\"type\":\"public\",\"data\":\"K\xc3\xa4se \xe2\x82\xac\"}"), true);
        row("at the depth limit", eventOf(nested(64)), true);
        row("large", eventOf(R"({"type":"public","data":")" + std::string(1 << 20, 'Q') + R"("})"), true);
        // Left to the tree.
        row("deeper than the limit", eventOf(nested(65)), false);
        row("target not a text", eventOf(R"({"type":"private","target":7})"), false);
        row("type with an escape", eventOf(R"({"type":"publi\u0063"})"), false);
        row("type not a text", eventOf(R"({"type":1})"), false);
        row("no type", eventOf(R"({"data":"x"})"), false);
        row("a name twice", eventOf(R"({"type":"public","mid":"a","mid":"b"})"), false);
        row("not an object", eventOf(R"(["type","public"])"), false);
        row("message not JSON", eventOf(R"({"type":"public",)"), false);
        row("invalid UTF-8", "2[\"message\",\"{\\\"type\\\":\\\"public\\\",\\\"d\\\":\\\"\xc3\x28\\\"}\"]", false);
        row("object argument", R"(2["message",{"type":"public"}])", false);
        row("second argument", "2[\"message\",\"{\\\"type\\\":\\\"public\\\"}\",\"x\"]", false);
        row("ack id", "21" + eventOf(R"({"type":"public"})").substr(1), false);
        row("raw control character", "2[\"message\",\"{\\\"type\\\":\\\"public\\\",\\\"d\\\":\\\"\x01\\\"}\"]", false);
        row("unicode escape in the argument", "2[\"message\",\"{\\\"type\\\":\\\"public\\\",\\\"d\\\":\\\"\\u0041\\\"}\"]", false);
        row("unterminated", "2[\"message\",\"{\\\"type\\\":\\\"public\\\"}", false);
        row("join", eventOf(R"({"type":"joinRoom"})"), true);
        row("server-only type", eventOf(R"({"type":"bye","publisherId":"peer-B"})"), true);
    }

    void sameAsTheTree()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, taken);
        const std::string_view input(text.constData(), std::size_t(text.size()));
        std::string message(input);
        const bool argument = takeMessageArgument(message);
        if (!argument)
            QCOMPARE(message, std::string(input)); // left as it was, for the tree
        const auto quick = argument ? readRelayText(message, kSender.peerId, kSender.rid) : std::nullopt;
        QCOMPARE(quick.has_value(), taken);
        const Inbound tree = decodeInboundTree(input, kSender);
        const Inbound decoded = decodeInbound(std::string(input), kSender);
        QCOMPARE(int(decoded.kind), int(tree.kind));
        QCOMPARE(decoded.code, tree.code);
        if (tree.kind != Inbound::Kind::Relay) {
            // Taken by the text reader, refused or acted on by the server itself.
            QVERIFY(!quick || quick->type == "joinRoom" || isServerOnlyType(quick->type));
            return;
        }
        QCOMPARE(decoded.target, tree.target);
        const Json expected = messageOf(*tree.packet);
        QCOMPARE(messageOf(*decoded.packet).dump(), expected.dump()); // members in their order
        QVERIFY(expected["mid"] == "peer-A" && expected["rid"] == "room-1");
        if (quick) {
            QCOMPARE(quick->target, tree.target);
            QCOMPARE(messageOf(*quick->packet).dump(), expected.dump());
        }
    }
};

QTEST_GUILESS_MAIN(TestRelayText)
#include "test_relay_text.moc"

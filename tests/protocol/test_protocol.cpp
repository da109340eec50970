/*
 * Tests the Engine.IO and Socket.IO codecs. The Engine.IO side covers single packets in text,
 * base64 and binary-frame form, base64 itself, text payloads whose lengths count UTF-16 units, and
 * binary payloads. The Socket.IO side covers packets with a namespace, an ack id and an attachment
 * count. Each `_data` slot adds rows that its namesake reads with QFETCH; in the malformed rows
 * the decoder must return a falsy result whose error text is not empty. The last test checks that
 * `sio::parseJson` agrees on a value whether it sits in a small text or after a 100 KiB pad.
 */
#include "protocol/engine_io.h"
#include "protocol/socket_io.h"

#include <QTest>

#include <functional>

using namespace tablebee::protocol;
using eio::PacketType;

// QTest::addColumn<std::string> and QFETCH can only store types known to the meta-type system, so
// std::string is declared here.
Q_DECLARE_METATYPE(std::string)

namespace {

// Concatenates piece `times` times; zero or a negative count gives an empty string. Builds the
// over-long namespace and the deep-nesting inputs.
std::string repeat(std::string_view piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

} // namespace

class TestProtocol : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void packetForms();
    void base64();
    void payloadLengthsCountUtf16Units_data();
    void payloadLengthsCountUtf16Units();
    void binaryPayload();
    void malformedEngineIo_data();
    void malformedEngineIo();
    void socketIoPackets();
    void malformedSocketIo_data();
    void malformedSocketIo();
    void largeTextsParseAsSmallOnes_data();
    void largeTextsParseAsSmallOnes();
};

void TestProtocol::packetForms()
{
    // The text form is the packet type as one decimal digit followed by the data unchanged.
    QCOMPARE(eio::encodePacket({PacketType::Message, "hello", false}), "4hello");
    QCOMPARE(eio::encodePacket({PacketType::Ping, "probe", false}), "2probe");
    // A binary packet in text form is "b", the type digit, then the base64 of the bytes: 01 02 03
    // gives "AQID".
    QCOMPARE(eio::encodePacket({PacketType::Message, std::string("\x01\x02\x03", 3), true}), "b4AQID");
    // A binary frame puts the type as a raw byte (0x04, not '4') before the data bytes.
    QCOMPARE(eio::encodeBinaryFrame({PacketType::Message, "\x01", true}), std::string("\x04\x01", 2));

    auto text = eio::decodePacket("3probe");
    QVERIFY(text);
    QCOMPARE(text.value(), (eio::Packet{PacketType::Pong, "probe", false}));
    auto b64 = eio::decodePacket("b4AQID");
    QVERIFY(b64);
    QCOMPARE(b64.value(), (eio::Packet{PacketType::Message, std::string("\x01\x02\x03", 3), true}));
    // The explicit length 3 keeps the 0x00 in the string, so the frame data must keep both 0xff
    // and 0x00.
    auto frame = eio::decodeBinaryFrame(std::string("\x04\xff\x00", 3));
    QVERIFY(frame);
    QCOMPARE(frame.value(), (eio::Packet{PacketType::Message, std::string("\xff\x00", 2), true}));
    // Every packet type round-trips, including those without data.
    for (int t = 0; t <= 6; ++t) {
        // Only the message type gets data; the others carry none and round-trip as the bare type
        // digit.
        const eio::Packet packet{PacketType(t), t == 4 ? "x" : "", false};
        auto back = eio::decodePacket(eio::encodePacket(packet));
        QVERIFY(back);
        QCOMPARE(back.value(), packet);
    }
}

void TestProtocol::base64()
{
    // Lengths 0 to 3 cover every padding case of the last group, for example "f" gives two '=' and
    // "fo" one; the four raw bytes check values outside ASCII.
    for (const std::string &bytes : {std::string(), std::string("f"), std::string("fo"), std::string("foo"),
                                    std::string("\x00\xff\x10\x80", 4)}) {
        auto back = eio::base64Decode(eio::base64Encode(bytes));
        QVERIFY(back);
        QCOMPARE(back.value(), bytes);
    }
    QCOMPARE(eio::base64Encode("fo"), "Zm8=");
    QVERIFY(eio::base64Decode("Zm8"));      // padding is optional
    QVERIFY(!eio::base64Decode("Zm8=a"));   // but only at the end
    // One character holds six bits, less than a whole byte.
    QVERIFY(!eio::base64Decode("Z"));       // no whole byte
    QVERIFY(!eio::base64Decode("Zm-_"));    // URL alphabet is not this one
}

void TestProtocol::payloadLengthsCountUtf16Units_data()
{
    QTest::addColumn<std::string>("payload");
    QTest::addColumn<QStringList>("messages");

    // "6:4hello" has a length of 6 because the type digit is counted with the five letters.
    QTest::newRow("ascii") << std::string("6:4hello2:4x") << QStringList{u"hello"_qs, u"x"_qs};
    // "€" is one UTF-16 unit but three UTF-8 bytes.
    QTest::newRow("bmp") << std::string("6:4hello4:4€€€") << QStringList{u"hello"_qs, u"€€€"_qs};
    // A character outside the BMP is a surrogate pair: two units.
    QTest::newRow("astral") << std::string("3:4😀1:2") << QStringList{u"😀"_qs, QString()};
    // "4é😀ñx" counts 1 + 1 + 2 + 1 + 1 = 6 units, though its UTF-8 form is 10 bytes.
    QTest::newRow("mixed") << std::string("6:4é😀ñx") << QStringList{u"é😀ñx"_qs};
}

void TestProtocol::payloadLengthsCountUtf16Units()
{
    QFETCH(std::string, payload);
    QFETCH(QStringList, messages);

    auto decoded = eio::decodePayload(payload);
    QVERIFY2(decoded, decoded ? "" : decoded.error().c_str());
    QCOMPARE(qsizetype(decoded.value().size()), messages.size());
    std::vector<eio::Packet> again;
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const eio::Packet &packet = decoded.value()[std::size_t(i)];
        // A null QString in the row stands for the data-less Ping in "1:2", not for a message.
        if (messages[i].isNull()) {
            QCOMPARE(packet.type, PacketType::Ping);
        } else {
            QCOMPARE(packet.type, PacketType::Message);
            QCOMPARE(QString::fromStdString(packet.data), messages[i]);
        }
        again.push_back(packet);
    }
    // Re-encoding must give back the exact input, so the encoder also measures lengths in UTF-16
    // units.
    QCOMPARE(eio::encodePayload(again), payload);
}

void TestProtocol::binaryPayload()
{
    // Text "4hello" then binary message {1,2,3}, in the binary payload framing.
    const std::string payload("\x00\x06\xff" "4hello" "\x01\x04\xff\x04\x01\x02\x03", 16);
    auto decoded = eio::decodeBinaryPayload(payload);
    QVERIFY2(decoded, decoded ? "" : decoded.error().c_str());
    QCOMPARE(decoded.value().size(), 2u);
    QCOMPARE(decoded.value()[0], (eio::Packet{PacketType::Message, "hello", false}));
    QCOMPARE(decoded.value()[1], (eio::Packet{PacketType::Message, std::string("\x01\x02\x03", 3), true}));

    QVERIFY(!eio::decodeBinaryPayload(std::string("\x02\x01\xff" "4", 4)));        // unknown kind
    QVERIFY(!eio::decodeBinaryPayload(std::string("\x00\x09\xff" "4hi", 6)));       // past the end
    QVERIFY(!eio::decodeBinaryPayload(std::string("\x00\x0a\xff" "4hi", 6)));       // digit byte > 9
    QVERIFY(!eio::decodeBinaryPayload(std::string("\x00\x01", 2)));                 // no separator
    QVERIFY(!eio::decodeBinaryPayload(std::string("\x00\x02\xff" "\xc3\x28", 5))); // "\xc3(" is not UTF-8
}

void TestProtocol::malformedEngineIo_data()
{
    QTest::addColumn<std::string>("input");
    QTest::addColumn<bool>("asPayload");

    // Rows marked false go through decodePacket, rows marked true through decodePayload.
    QTest::newRow("empty packet") << std::string() << false;
    QTest::newRow("type 7") << std::string("7") << false;
    QTest::newRow("type letter") << std::string("x") << false;
    QTest::newRow("b without type") << std::string("b") << false;
    QTest::newRow("b bad base64") << std::string("b4$$$$") << false;
    QTest::newRow("empty payload") << std::string() << true;
    QTest::newRow("no length") << std::string(":4a") << true;
    QTest::newRow("no colon") << std::string("24a") << true;
    QTest::newRow("letter in length") << std::string("2x:4a") << true;
    // A packet needs at least its type digit, so a length of zero cannot frame one.
    QTest::newRow("zero length") << std::string("0:") << true;
    QTest::newRow("length past end") << std::string("5:4a") << true;
    QTest::newRow("second length past end") << std::string("2:4a9:4") << true;
    // The length has more digits than any integer type holds, and the payload must fail rather
    // than be read.
    QTest::newRow("huge length") << std::string("9999999999999999999999:4a") << true;
    // A length of 2 ends after the type digit and the first half of the surrogate pair.
    QTest::newRow("splits surrogate pair") << std::string("2:4😀") << true;
    QTest::newRow("invalid utf-8") << std::string("2:4\xff") << true;
    QTest::newRow("truncated utf-8") << std::string("2:4\xe2\x82") << true;
    QTest::newRow("overlong utf-8") << std::string("2:4\xc0\xaf") << true;
    QTest::newRow("encoded surrogate") << std::string("2:4\xed\xa0\x80") << true;
    QTest::newRow("unknown packet inside") << std::string("2:9a") << true;
    QTest::newRow("trailing garbage") << std::string("2:4ax") << true;
}

void TestProtocol::malformedEngineIo()
{
    QFETCH(std::string, input);
    QFETCH(bool, asPayload);
    if (asPayload) {
        auto decoded = eio::decodePayload(input);
        QVERIFY(!decoded);
        QVERIFY(!decoded.error().empty());
    } else {
        auto decoded = eio::decodePacket(input);
        QVERIFY(!decoded);
        QVERIFY(!decoded.error().empty());
    }
}

void TestProtocol::socketIoPackets()
{
    // What the room client sends: an event whose one argument is JSON text.
    auto event = sio::decode("2[\"message\",\"{\\\"type\\\":\\\"public\\\",\\\"data\\\":\\\"x\\\"}\"]");
    QVERIFY(event);
    auto parsed = sio::toEvent(event.value());
    QVERIFY(parsed);
    QCOMPARE(parsed.value().name, "message");
    QCOMPARE(parsed.value().args.size(), 1u);
    QCOMPARE(parsed.value().args[0].get<std::string>(), "{\"type\":\"public\",\"data\":\"x\"}");
    // Without a namespace in the packet the default "/" is filled in, and there is no ack id.
    QCOMPARE(parsed.value().nsp, "/");
    QVERIFY(!parsed.value().ackId);

    // The query after '?' is not part of the namespace; the digits between the comma and the data
    // are the ack id, 17.
    auto full = sio::decode("2/admin?x=1,17[\"leaveRoom\",{\"roomId\":\"r\"}]");
    QVERIFY(full);
    QCOMPARE(full.value().nsp, "/admin");
    QCOMPARE(full.value().ackId.value(), 17u);

    // "1-" after the type gives one attachment; the namespace follows and ends at its comma.
    auto binary = sio::decode("51-/nsp,[\"up\",{\"_placeholder\":true,\"num\":0}]");
    QVERIFY(binary);
    QCOMPARE(binary.value().type, sio::PacketType::BinaryEvent);
    QCOMPARE(binary.value().attachments, 1u);
    QCOMPARE(binary.value().nsp, "/nsp");

    auto connect = sio::decode("0");
    QVERIFY(connect);
    QCOMPARE(connect.value().type, sio::PacketType::Connect);
    // A bare "0" decodes to a Connect packet without data.
    QVERIFY(!connect.value().data);

    // Encoding keeps the member order of objects and round-trips.
    sio::Packet out = sio::makeEvent("error", sio::Json{{"code", 401}, {"message", "m"}});
    // The ack id is written between the type digit and the data, giving "23[...]".
    out.ackId = 3;
    QCOMPARE(sio::encode(out), "23[\"error\",{\"code\":401,\"message\":\"m\"}]");
    sio::Packet err;
    err.type = sio::PacketType::Error;
    err.nsp = "/x";
    err.data = "Invalid namespace";
    // A namespace other than "/" is written before the data and closed by a comma.
    QCOMPARE(sio::encode(err), "4/x,\"Invalid namespace\"");
    // Text beyond ASCII round-trips unescaped.
    QCOMPARE(sio::encode(sio::decode("3/x,5[\"é😀\"]").value()), "3/x,5[\"é😀\"]");

    // A text event written by hand is the packet the tree writes, for every character that
    // needs an escape and for text beyond ASCII.
    std::string controls;
    // All 32 control characters, each of which JSON requires to be escaped.
    for (char c = 0; c < 0x20; ++c)
        controls += c;
    for (const std::string &text : {std::string(), std::string("{\"type\":\"private\",\"data\":\"U2FsdGVk+/==\"}"),
                                   std::string("back\\slash \"quoted\" \x7f"), controls, std::string("é😀 ٣ Ä"),
                                   std::string(3 << 20, 'Q') + "\"\n"}) {
        // The hand-written encoder must match, byte for byte, the general encoder given a
        // one-element array.
        QCOMPARE(sio::encodeTextEvent("message", text), sio::encode(sio::makeEvent("message", sio::Json::array({text}))));
    }
}

void TestProtocol::malformedSocketIo_data()
{
    QTest::addColumn<std::string>("input");

    QTest::newRow("empty") << std::string();
    QTest::newRow("type 7") << std::string("7");
    QTest::newRow("type letter") << std::string("a[]");
    QTest::newRow("event without data") << std::string("2");
    QTest::newRow("event object") << std::string("2{\"a\":1}");
    QTest::newRow("event empty array") << std::string("2[]");
    QTest::newRow("event numeric name") << std::string("2[1]");
    QTest::newRow("event unterminated") << std::string("2[\"message\"");
    QTest::newRow("event trailing text") << std::string("2[\"message\"]x");
    QTest::newRow("event namespace only") << std::string("2/chat");
    QTest::newRow("event bad utf-8") << std::string("2[\"\xff\"]");
    QTest::newRow("binary without dash") << std::string("51[\"a\"]");
    QTest::newRow("binary without count") << std::string("5-[\"a\"]");
    QTest::newRow("ack without id") << std::string("3[\"a\"]");
    QTest::newRow("ack object") << std::string("31{}");
    // Nineteen digits of ack id.
    QTest::newRow("ack id too long") << std::string("31234567890123456789[]");
    QTest::newRow("connect with ack id") << std::string("01");
    QTest::newRow("namespace too long") << "2/" + repeat("n", 300) + ",[\"a\"]";
    // The explicit length 12 keeps the NUL and everything after it in the string.
    QTest::newRow("NUL after the data") << std::string("2[\"a\"]\0[\"b\"]", 12);
    // One hundred thousand nested arrays, which the decoder must refuse with an error.
    QTest::newRow("deep nesting") << "2[\"a\"," + repeat("[", 100000) + repeat("]", 100000) + "]";
    // Even about a hundred levels of nested objects are refused.
    QTest::newRow("deep objects") << "2[\"a\"," + repeat("{\"a\":", 100) + "1" + repeat("}", 100) + "]";
}

void TestProtocol::malformedSocketIo()
{
    QFETCH(std::string, input);
    auto decoded = sio::decode(input);
    QVERIFY(!decoded);
    QVERIFY(!decoded.error().empty());
}

// A large text is read by another parser than a small one: both give the same tree, with
// the same kinds of numbers, and refuse the same texts.
void TestProtocol::largeTextsParseAsSmallOnes_data()
{
    QTest::addColumn<std::string>("value");
    QTest::newRow("texts and escapes") << std::string(R"(["a\"b\\c\/d\b\f\n\r\t", "\u00e9\u0627\ud83d\ude00", "é😀"])");
    // These include the limits of signed and unsigned 64-bit numbers and one past the unsigned
    // limit; 1e308 is still in the double range.
    QTest::newRow("numbers") << std::string("[0, -0, 7, -7, 9223372036854775807, 18446744073709551615, -9223372036854775808, "
                                            "1.5, -2.5e-3, 1E10, 18446744073709551616, 1e308]");
    QTest::newRow("nesting and order") << std::string(R"({"z":{"b":[true,false,null],"a":{}},"y":[],"x":[[1],[2,[3]]]})");
    // Whichever occurrence of "k" a parser keeps, both must keep the same one, since the dumps are
    // compared.
    QTest::newRow("a repeated key") << std::string(R"({"k":1,"j":2,"k":3})");
    // From here the rows are texts a parser may refuse; the test only asks that both parsers give
    // the same answer.
    QTest::newRow("a lone surrogate") << std::string(R"(["\ud800"])");
    QTest::newRow("a lone low surrogate") << std::string(R"(["\udc00x"])");
    QTest::newRow("invalid UTF-8") << std::string("[\"\xc3\x28\"]");
    QTest::newRow("a trailing comma") << std::string("[1,]");
    QTest::newRow("a number out of range") << std::string("[1e999]");
    QTest::newRow("text after the value") << std::string("[1] 2");
}

void TestProtocol::largeTextsParseAsSmallOnes()
{
    QFETCH(std::string, value);
    // The value always follows the pad, so both texts present the same value text and differ only
    // in their total size.
    const std::string pad(100 * 1024, 'p');
    const std::string small = R"({"pad":"p","value":)" + value + "}";
    const std::string large = R"({"pad":")" + pad + R"(","value":)" + value + "}";
    const auto fromSmall = sio::parseJson(small);
    const auto fromLarge = sio::parseJson(large);
    // Success must agree both ways; when the small text fails there is no tree to compare.
    QCOMPARE(bool(fromLarge), bool(fromSmall));
    if (!fromSmall)
        return;
    const sio::Json &a = fromSmall.value()["value"];
    const sio::Json &b = fromLarge.value()["value"];
    QCOMPARE(b.dump(), a.dump());
    // Same kinds too, all the way down (an unsigned number stays unsigned).
    std::function<void(const sio::Json &, const sio::Json &)> sameKinds = [&](const sio::Json &x, const sio::Json &y) {
        QCOMPARE(int(y.type()), int(x.type()));
        if (x.is_structured())
            for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j)
                sameKinds(*i, *j);
    };
    sameKinds(a, b);
    // The pad itself must come through the large-text parser whole.
    QCOMPARE(fromLarge.value()["pad"].get<std::string>(), pad);
}

// Builds a main function that runs every private slot without a GUI application.
QTEST_GUILESS_MAIN(TestProtocol)
#include "test_protocol.moc"

// What the device program makes of its input: every line that is not blank gets exactly one
// answer, wrong types and sizes are errors, and the records it is told of are held to the
// same rules as a station's. Real tablebee-device processes, offline (no server to join).

#include "device_process.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using e2e::DeviceProcess;

namespace {

/// An answer expected: ok, or an error containing `error`.
struct Expected {
    // Whether the answer's "ok" must be true.
    bool ok;
    // Text that must appear inside the answer's "error" when `ok` is false.
    QString error;
};
using Answers = QList<Expected>;
} // namespace
// Declared outside the namespace because QTest columns need Answers to be a registered metatype.
Q_DECLARE_METATYPE(Answers)
namespace {

Expected ok() { return {true, {}}; }
Expected refused(const char *part) { return {false, QString::fromLatin1(part)}; }

/// A settings file that points the device at a port nobody listens on: it stays offline,
/// trying to join now and then. `maxMessageBytes` as given (0: the default).
void configureOffline(DeviceProcess &device, qint64 maxMessageBytes = 0)
{
    // Every URL and the signalling port point to the same local port 9, so none of the device's
    // attempts to join can succeed; unlike DeviceProcess::configure, no pass phrase is written.
    QJsonObject settings{
        {QStringLiteral("roomApiBaseUrl"), QStringLiteral("http://127.0.0.1:9/api/")},
        {QStringLiteral("signalingHost"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("signalingScheme"), QStringLiteral("http")},
        {QStringLiteral("signalingPort"), 9},
        {QStringLiteral("publicIpJsonUrl"), QStringLiteral("http://127.0.0.1:9/ip?format=json")},
        {QStringLiteral("publicIpTextUrl"), QStringLiteral("http://127.0.0.1:9/ip")},
    };
    // Only a positive limit is written, so 0 leaves the key out and the device keeps its own
    // default.
    if (maxMessageBytes > 0)
        settings.insert(QStringLiteral("maxMessageBytes"), maxMessageBytes);
    // Written into the device's data folder before start(), which passes that folder as
    // --data-dir.
    QFile file(QDir(device.dataDir()).filePath(QStringLiteral("settings.json")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(settings).toJson());
}

// One command as compact JSON ending in a newline, which makes one input line.
QByteArray line(const QJsonObject &command)
{
    return QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n';
}

// `depth` opening brackets followed by as many closing ones, so nested(2) is "[[]]\n": an array,
// never an object.
QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']') + '\n';
}

} // namespace

// Most rows share one long-running process, m_device; the tests that close input or need a smaller
// size limit start a process of their own.
class TestDeviceInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Starts the shared process before any row runs; if it fails to start, the last 2000
    // characters of its log go into the failure message.
    void initTestCase()
    {
        configureOffline(m_device);
        QVERIFY2(m_device.start(QStringLiteral("waiter")), qPrintable(m_device.log().right(2000)));
    }
    // quit() is true only when the device stopped normally with exit code 0.
    void cleanupTestCase() { QVERIFY(m_device.quit()); }

    // One process for the whole table, in the order of its rows: after every row it still
    // answers, and the rows that store something build on each other.
    void linesAndAnswers_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<Answers>("answers");
        // Added after an input that is refused, to show that the very next line still gets its
        // answer.
        const QByteArray status = "{\"cmd\":\"status\"}\n";
        // 2 << 20 is 2 MiB of padding, which must be refused as a line that is too long.
        const QByteArray tooLongLine = "{\"cmd\":\"status\",\"pad\":\"" + QByteArray(2 << 20, 'a') + "\"}\n";
        // A hundred '[' inside a text value are not nesting, so this line is a valid status
        // command.
        const QByteArray deepText = "{\"cmd\":\"status\",\"x\":\"" + QByteArray(100, '[') + "\"}\n";
        // 201 characters, one more than the 200 that the name rows expect to be refused.
        const QString longName(201, u'n');

        // Lines that are not commands: one error each, and the next line is answered.
        QTest::newRow("cmd a number") << QByteArray("{\"cmd\":7}\n") + status << Answers{refused("\"cmd\""), ok()};
        QTest::newRow("cmd null") << QByteArray("{\"cmd\":null}\n") + status << Answers{refused("\"cmd\""), ok()};
        QTest::newRow("cmd missing") << QByteArray("{}\n") + status << Answers{refused("\"cmd\""), ok()};
        QTest::newRow("command in a list") << QByteArray("[\"status\"]\n") + status << Answers{refused("JSON object"), ok()};
        QTest::newRow("not JSON") << QByteArray("{\"cmd\":\n") + status << Answers{refused("not JSON"), ok()};
        QTest::newRow("10,000 deep") << nested(10000) + status << Answers{refused("nested deeper"), ok()};
        // The limit lies between these two rows: 33 levels are refused for depth, while 32 pass
        // that check and are refused only because an array is not an object.
        QTest::newRow("33 deep") << nested(33) << Answers{refused("nested deeper")};
        QTest::newRow("32 deep") << nested(32) << Answers{refused("JSON object")};
        QTest::newRow("brackets in a text") << deepText << Answers{ok()};
        // The refusal comes once, and the status after it is answered, so the rest of the long
        // line is not read as further commands.
        QTest::newRow("line of 2 MiB") << tooLongLine + status << Answers{refused("line longer than"), ok()};
        QTest::newRow("two lines in one write")
            << QByteArray("{\"cmd\":\"status\"}\n{\"cmd\":\"dance\"}\n") << Answers{ok(), refused("unknown command")};
        // Empty lines and lines of spaces or "\r" get no answer at all; the only answer expected
        // is the one for status.
        QTest::newRow("blank lines are no commands") << QByteArray("\n  \r\n") + status << Answers{ok()};
        QTest::newRow("a field of the wrong type")
            << line({{"cmd", "bills"}, {"delivery", "yes"}}) + status << Answers{refused("\"delivery\""), ok()};

        // What the device is told to store, by the rules of every station.
        const auto dish = [](QJsonValue price, QJsonValue category, QJsonObject extra = {}) {
            QJsonObject c{{"cmd", "addDish"}, {"name", "Tea"}, {"category", category}, {"price", price}};
            for (auto it = extra.begin(); it != extra.end(); ++it)
                c.insert(it.key(), it.value());
            return line(c);
        };
        QTest::newRow("price -5") << dish(-5, "Beverage") << Answers{refused("price")};
        QTest::newRow("price 1e308") << dish(1e308, "Beverage") << Answers{refused("price")};
        QTest::newRow("price as text") << dish("2.5", "Beverage") << Answers{refused("\"price\" is a number")};
        QTest::newRow("category \"\"") << dish(2.5, "") << Answers{refused("category is blank")};
        QTest::newRow("category that does not exist") << dish(2.5, "Nowhere") << Answers{refused("does not exist")};
        QTest::newRow("photoBytes 2e12") << dish(2.5, "Beverage", {{"photoBytes", 2e12}}) << Answers{refused("\"photoBytes\"")};
        QTest::newRow("photoBytes as text") << dish(2.5, "Beverage", {{"photoBytes", "100"}}) << Answers{refused("\"photoBytes\"")};
        QTest::newRow("name too long") << line({{"cmd", "addDish"}, {"name", longName}, {"category", "Beverage"}, {"price", 1}})
                                       << Answers{refused("longer than 200")};
        // The only dish that is stored; the later "order" and "wait that holds" rows depend on it,
        // so the rows have to run in the order listed.
        QTest::newRow("dish") << dish(2.5, "Beverage", {{"photoBytes", 1000}}) << Answers{ok()};
        QTest::newRow("category blank") << line({{"cmd", "addCategory"}, {"name", "  "}}) << Answers{refused("blank")};
        QTest::newRow("category too long") << line({{"cmd", "addCategory"}, {"name", longName}}) << Answers{refused("longer than")};
        QTest::newRow("category named by a number") << line({{"cmd", "addCategory"}, {"name", 5}}) << Answers{refused("\"name\" is a text")};
        QTest::newRow("staff without a name") << line({{"cmd", "addStaff"}, {"name", ""}, {"code", "W09"}})
                                              << Answers{refused("staff name is blank")};

        // An order for table "4"; any fields in `extra` are added to the command.
        const auto order = [](QJsonValue items, QJsonObject extra = {}) {
            QJsonObject c{{"cmd", "order"}, {"table", "4"}, {"items", items}};
            for (auto it = extra.begin(); it != extra.end(); ++it)
                c.insert(it.key(), it.value());
            return line(c);
        };
        const auto tea = [](QJsonValue count) { return QJsonArray{QJsonObject{{"dish", "Tea"}, {"count", count}}}; };
        QTest::newRow("count \"2\"") << order(tea("2")) << Answers{refused("\"count\" is a whole number")};
        QTest::newRow("count 2.5") << order(tea(2.5)) << Answers{refused("\"count\"")};
        QTest::newRow("count 0") << order(tea(0)) << Answers{refused("\"count\"")};
        QTest::newRow("count 1000") << order(tea(1000)) << Answers{refused("\"count\"")};
        QTest::newRow("item not an object") << order(QJsonArray{5}) << Answers{refused("object")};
        QTest::newRow("note too long") << order(tea(1), {{"note", QString(2001, u'n')}}) << Answers{refused("note is too long")};
        // 2.0 is a whole number in JSON, so this order is accepted and stores the bill that the
        // final wait counts.
        QTest::newRow("order") << order(tea(2.0)) << Answers{ok()};

        // "wait" with conditions of the wrong kind answers at once.
        const auto wait = [](QJsonValue until) { return line({{"cmd", "wait"}, {"until", until}, {"timeoutMs", 5000}}); };
        QTest::newRow("wait peers 1e20") << wait(QJsonObject{{"peers", 1e20}}) << Answers{refused("\"peers\"")};
        QTest::newRow("wait peers as text") << wait(QJsonObject{{"peers", "1"}}) << Answers{refused("\"peers\"")};
        QTest::newRow("wait order without number") << wait(QJsonObject{{"order", QJsonObject{{"paid", true}}}})
                                                   << Answers{refused("\"order\"")};
        QTest::newRow("wait unknown condition") << wait(QJsonObject{{"weather", 1}}) << Answers{refused("unknown condition")};
        QTest::newRow("wait until a list") << wait(QJsonArray{1}) << Answers{refused("\"until\"")};
        QTest::newRow("wait timeout negative") << line({{"cmd", "wait"}, {"until", QJsonObject{{"bills", 1}}}, {"timeoutMs", -1}})
                                               << Answers{refused("\"timeoutMs\"")};
        // Holds because earlier rows stored one dish and one bill, and the offline device is not
        // connected.
        QTest::newRow("wait that holds") << wait(QJsonObject{{"bills", 1}, {"dishes", 1}, {"connected", false}}) << Answers{ok()};
    }
    void linesAndAnswers()
    {
        QFETCH(QByteArray, input);
        QFETCH(Answers, answers);
        // The whole input goes in one write, and then exactly one answer is read for each entry in
        // `answers`.
        m_device.write(input);
        for (const Expected &expected : answers) {
            const QJsonObject a = m_device.answer(20000);
            const QString shown = QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
            // The failure message shows the answer it got and the tail of the device's log.
            QVERIFY2(a.contains(QStringLiteral("ok")), qPrintable(shown + m_device.log().right(2000)));
            QCOMPARE(a.value(QStringLiteral("ok")).toBool(), expected.ok);
            if (!expected.ok)
                QVERIFY2(a.value(QStringLiteral("error")).toString().contains(expected.error), qPrintable(shown));
        }
        // Nothing more than one answer per line: the next answer is to this status.
        m_device.write("{\"cmd\":\"status\"}\n");
        const QJsonObject next = m_device.answer(20000);
        QVERIFY(next.value(QStringLiteral("ok")).toBool());
        QVERIFY(next.contains(QStringLiteral("phase")));
    }

    // The last line counts without its newline; the end of input then stops the device.
    void lastLineWithoutNewline()
    {
        // A process of its own, because closing the input stops the device.
        DeviceProcess device(QStringLiteral("last-line"));
        configureOffline(device);
        QVERIFY(device.start(QStringLiteral("waiter")));
        // No newline follows, so only the end of input closes the line; the status answer must
        // still come before the "stopped" event.
        device.write("{\"cmd\":\"status\"}");
        device.closeInput();
        const QJsonObject status = device.answer(20000);
        QVERIFY(status.value(QStringLiteral("ok")).toBool());
        QVERIFY(status.contains(QStringLiteral("phase")));
        QCOMPARE(device.answer(30000).value(QStringLiteral("event")).toString(), QStringLiteral("stopped"));
        QCOMPARE(device.waitForExit(), 0);
    }

    // A change whose message would be over the server's limit stays here: it is neither sent
    // nor queued, and the station's error path tells of it. A small one is queued as usual.
    void messageOverTheLimitIsRefused()
    {
        // The limit is lowered to 8192 bytes so that one large order goes over it.
        DeviceProcess device(QStringLiteral("small-limit"));
        configureOffline(device, 8192);
        QVERIFY(device.start(QStringLiteral("waiter")));
        QVERIFY(device.send({{"cmd", "addCategory"}, {"name", "Teas"}}).value(QStringLiteral("ok")).toBool());
        QVERIFY(device.send({{"cmd", "addDish"}, {"name", "Tea"}, {"category", "Teas"}, {"price", 2}}).value(QStringLiteral("ok")).toBool());
        // Offline, so the category and the dish wait in the queue: two entries.
        QCOMPARE(device.send({{"cmd", "status"}}).value(QStringLiteral("queue")).toInt(), 2);
        QJsonArray items;
        // Ten items, each with a 200-character note of a different letter (a, b, c and so on),
        // which together make the order's message go over the 8192-byte limit.
        for (int i = 0; i < 10; ++i)
            items.append(QJsonObject{{"dish", "Tea"}, {"note", QString(200, QChar(u'a' + i))}});
        const QJsonObject placed = device.send({{"cmd", "order"}, {"table", "4"}, {"items", items}});
        // The order is accepted and stored on the device even though its message is never sent.
        QVERIFY(placed.value(QStringLiteral("ok")).toBool()); // stored here
        const QJsonObject status = device.send({{"cmd", "status"}});
        // The queue still holds 2: the oversized order was not added to it.
        QCOMPARE(status.value(QStringLiteral("queue")).toInt(), 2);
        QVERIFY(!status.value(QStringLiteral("sent")).toObject().contains(QStringLiteral("orderMade")));
        QStringList events;
        // Each event is recorded as "event:detail" so both expected events can be matched as whole
        // strings.
        for (const QJsonValue e : device.send({{"cmd", "events"}}).value(QStringLiteral("events")).toArray())
            events << e[QStringLiteral("event")].toString() + u':' + e[QStringLiteral("detail")].toString();
        QVERIFY2(events.contains(QStringLiteral("messageRefused:orderMade")), qPrintable(events.join(u' ')));
        QVERIFY2(events.contains(QStringLiteral("error:messageTooLargeToSend")), qPrintable(events.join(u' ')));
        QVERIFY(device.quit());
    }

private:
    // The process that initTestCase starts, every row of linesAndAnswers uses, and cleanupTestCase
    // quits.
    DeviceProcess m_device{QStringLiteral("input")};
};

QTEST_GUILESS_MAIN(TestDeviceInput)
#include "tst_device_input.moc"

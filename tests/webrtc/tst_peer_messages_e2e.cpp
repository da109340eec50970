// What travels over a real peer link between two room clients reaches the right receiver:
// a real hive-server process, two HiveConnections in this process, each with its own
// GStreamer engine, joined to one room. The answering side sends through the channel it was
// given (the engine's own channel object, as its DataChannelManager holds it); the offering
// side routes what arrives: untyped values to its messages delegate, typed maps and data
// frames to its file transfers.
//
// Runs inside a network namespace of its own (in_netns.sh): the links gather the address of
// its only link, and their traffic never leaves the namespace.

#include "../server/hive_server_process.h"

#include "connection/hive_connection.h"
#include "gst_data_channel.h"
#include "gst_webrtc_engine.h"
#include "linked_pair.h"
#include "services/file_transfer_service.h"
#include "webrtc/data_channel_manager.h"

#include <memory>
#include <vector>

using namespace tablebee;
using namespace tablebee::hive;

namespace {

/// Runs `task` to its end on the test's event loop; false when it did not end in 30 s.
bool runToEnd(QCoro::Task<void> task)
{
    auto done = std::make_shared<bool>(false);
    auto continuation = task.then([done] { *done = true; });
    return QTest::qWaitFor([&] { return *done; }, 30000);
}

template<typename T>
Result<T> runToEnd(QCoro::Task<Result<T>> task)
{
    auto out = std::make_shared<std::optional<Result<T>>>();
    auto continuation = task.then([out](Result<T> value) { out->emplace(std::move(value)); });
    if (!QTest::qWaitFor([&] { return out->has_value(); }, 30000))
        return fail(QStringLiteral("task did not finish"));
    return std::move(**out);
}

struct P2PMessage {
    Json value;
    QString peerId;
};

/// A room client with the real engine, and what its messages delegate heard over the links.
struct Device final : HiveMessagesDelegate {
    std::vector<P2PMessage> p2p;
    std::unique_ptr<HiveConnection> conn;

    explicit Device(quint16 port)
    {
        HiveConnectionConfig c;
        c.appKey = hive_test::kAppKey;
        c.appSecret = hive_test::kSecret;
        c.apiBaseUrl = QStringLiteral("http://127.0.0.1:%1/api/").arg(port);
        c.defaultSignalingHost = QStringLiteral("127.0.0.1");
        c.sdkTypeName = QStringLiteral("desktop");
        c.signalingScheme = QStringLiteral("http");
        c.signalingPort = port;
        // By number, and unanswered here: the links connect through their host candidates.
        c.stunServerUrl = QStringLiteral("stun:198.51.100.1:3478");
        HiveNetwork network;
        network.webrtc = std::make_shared<gst::GstWebRtcEngine>();
        conn = std::make_unique<HiveConnection>(c, std::move(network));
        conn->setMessagesDelegate(this);
    }
    ~Device() override { conn->setMessagesDelegate(nullptr); }

    [[nodiscard]] QString id() const { return conn->ownPeerId().value_or(QString()); }

    void onServerMessageReceived(Json, const QString &) override {}
    void onP2PMessageReceived(Json payload, const QString &peerId) override { p2p.push_back({std::move(payload), peerId}); }

    /// The channel to `peerId` as this side's DataChannelManager holds it, once open.
    [[nodiscard]] std::shared_ptr<DataChannel> openChannelTo(const QString &peerId) const
    {
        auto channel = conn->dataChannels().channel(peerId);
        return channel && channel->state() == DataChannelState::Open ? channel : nullptr;
    }
};

QByteArray fileBytes(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + i / 256) & 0xff); // every byte value, no period of 256
    return bytes;
}

} // namespace

class TestPeerMessagesE2e : public QObject {
    Q_OBJECT

    hive_test::ServerProcess m_server;
    std::unique_ptr<Device> m_first;
    std::unique_ptr<Device> m_second;
    Device *m_offerer = nullptr;
    Device *m_answerer = nullptr;
    /// The answering side's channel to the offerer.
    std::shared_ptr<DataChannel> m_channel;

    /// Sends `text` from the answering side and waits until the offerer's delegate has heard
    /// one more message.
    void sendAndAwaitDelegate(const QString &text)
    {
        const size_t before = m_offerer->p2p.size();
        const auto sent = m_channel->sendText(text);
        QVERIFY2(sent, qPrintable(sent.error()));
        QVERIFY(QTest::qWaitFor([&] { return m_offerer->p2p.size() > before; }, 10000));
    }

private Q_SLOTS:
    void initTestCase()
    {
        WEBRTC_TEST_SKIP_WITHOUT_ADDRESS();
        QVERIFY(m_server.start());

        const QString room = QStringLiteral("Kv382_127.0.0.1");
        m_first = std::make_unique<Device>(m_server.port());
        m_second = std::make_unique<Device>(m_server.port());
        const auto firstJoined = runToEnd(m_first->conn->connectToRoom(room, {{QStringLiteral("role"), QStringLiteral("waiter")}}));
        QVERIFY2(firstJoined, qPrintable(firstJoined.error()));
        const auto secondJoined = runToEnd(m_second->conn->connectToRoom(room, {{QStringLiteral("role"), QStringLiteral("kitchen")}}));
        QVERIFY2(secondJoined, qPrintable(secondJoined.error()));
        QVERIFY(m_first->conn->weight() != m_second->conn->weight());

        // The heavier side offers and opens the channel; the other receives it through the link.
        const bool firstOffers = m_first->conn->weight() > m_second->conn->weight();
        m_offerer = firstOffers ? m_first.get() : m_second.get();
        m_answerer = firstOffers ? m_second.get() : m_first.get();
        QVERIFY(QTest::qWaitFor(
            [&] { return m_offerer->openChannelTo(m_answerer->id()) && m_answerer->openChannelTo(m_offerer->id()); }, 20000));
        m_channel = m_answerer->openChannelTo(m_offerer->id());
        QCOMPARE(m_channel->label(), DataChannelManager::kLabel);
        QVERIFY(dynamic_cast<gst::GstDataChannel *>(m_channel.get()));
    }

    void cleanupTestCase()
    {
        m_channel.reset();
        // Both links closed and both clients out of the room before the process ends: nothing
        // of them is left running or suspended.
        for (Device *device : {m_first.get(), m_second.get()})
            if (device)
                QVERIFY(runToEnd(device->conn->disconnect()));
        m_offerer = m_answerer = nullptr;
        m_first.reset();
        m_second.reset();
        webrtc_test::letEngineThreadsEnd();
        if (m_server.running())
            QCOMPARE(m_server.stop(), 0);
    }

    void untypedValuesReachTheDelegate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // the value the delegate hears, as JSON

        QTest::newRow("plain text") << QStringLiteral("table 4: soup ready") << QStringLiteral(R"("table 4: soup ready")");
        QTest::newRow("object without type")
            << QStringLiteral(R"({"table":4,"items":["soup","bread"]})") << QStringLiteral(R"({"table":4,"items":["soup","bread"]})");
        QTest::newRow("object with a null type")
            << QStringLiteral(R"({"type":null,"note":"x"})") << QStringLiteral(R"({"type":null,"note":"x"})");
        QTest::newRow("array") << QStringLiteral(R"([{"type":"fileTransferCancel"}])")
                               << QStringLiteral(R"([{"type":"fileTransferCancel"}])");
    }
    void untypedValuesReachTheDelegate()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const auto transfersBefore = m_offerer->conn->fileTransfers().transfers().size();
        sendAndAwaitDelegate(text);
        if (QTest::currentTestFailed())
            return;
        const P2PMessage &heard = m_offerer->p2p.back();
        QCOMPARE(heard.peerId, m_answerer->id());
        QCOMPARE(QString::fromStdString(heard.value.dump()), expected);
        QCOMPARE(m_offerer->conn->fileTransfers().transfers().size(), transfersBefore);
    }

    void fileTransferArrivesWhole_data()
    {
        QTest::addColumn<QString>("transferId");
        QTest::addColumn<QList<int>>("chunkSizes");

        QTest::newRow("uneven chunks") << QStringLiteral("6f1c2a4e-9b3d-4c5e-8f70-112233445566") << QList<int>{1000, 1, 16384, 7};
        // Frames at the engine's largest message, the id included.
        const int largestChunk = int(gst::GstDataChannel::maxMessageSize) - FileTransferService::kTransferIdBytes;
        QTest::newRow("largest frames") << QStringLiteral("0d9e8f7a-6b5c-4d3e-9f10-aabbccddeeff")
                                        << QList<int>{largestChunk, largestChunk, largestChunk, 123};
    }
    void fileTransferArrivesWhole()
    {
        QFETCH(QString, transferId);
        QFETCH(QList<int>, chunkSizes);
        QCOMPARE(transferId.size(), FileTransferService::kTransferIdBytes);
        qint64 fileSize = 0;
        for (int size : chunkSizes)
            fileSize += size;
        const QByteArray bytes = fileBytes(fileSize);
        const FileTransferService &transfers = m_offerer->conn->fileTransfers();

        // The announcement goes to the transfers and not to the delegate: a plain text sent
        // after it on the ordered channel is the only thing the delegate hears.
        const Json request{{"type", "fileTransferRequest"}, {"transferId", toStd(transferId)}, {"fileName", "menu.pdf"},
                           {"fileSize", fileSize}, {"mimeType", "application/pdf"}};
        const size_t heardBefore = m_offerer->p2p.size();
        const auto announced = m_channel->sendText(fromStd(request.dump()));
        QVERIFY2(announced, qPrintable(announced.error()));
        sendAndAwaitDelegate(QStringLiteral("after the request"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_offerer->p2p.size(), heardBefore + 1);
        QCOMPARE(QString::fromStdString(m_offerer->p2p.back().value.dump()), QStringLiteral(R"("after the request")"));

        const auto pending = transfers.transfer(transferId);
        QVERIFY(pending);
        QCOMPARE(pending->status(), FileTransferStatus::pending);
        QCOMPARE(pending->direction(), FileTransferDirection::receiving);
        QCOMPARE(pending->peerId(), m_answerer->id());
        QCOMPARE(pending->fileName(), QStringLiteral("menu.pdf"));
        QCOMPARE(pending->fileSize(), fileSize);
        QCOMPARE(pending->mimeType().value_or(QString()), QStringLiteral("application/pdf"));
        QCOMPARE(pending->receivedBytes(), qint64(0));

        qint64 offset = 0;
        for (int size : chunkSizes) {
            const auto sent = m_channel->sendBinary(transferId.toLatin1() + bytes.mid(offset, size));
            QVERIFY2(sent, qPrintable(sent.error()));
            offset += size;
        }
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto now = transfers.transfer(transferId);
                return now && now->status() == FileTransferStatus::completed;
            },
            15000));
        const auto completed = transfers.transfer(transferId);
        QCOMPARE(completed->receivedBytes(), fileSize);
        QCOMPARE(completed->progress(), 1.0);
        QVERIFY(completed->fileData() == bytes);
        QCOMPARE(m_offerer->p2p.size(), heardBefore + 1);
    }
};

QTEST_GUILESS_MAIN(TestPeerMessagesE2e)
#include "tst_peer_messages_e2e.moc"

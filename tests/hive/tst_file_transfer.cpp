// Incoming file transfers (control messages, data frames, limits), their text forms, and the
// data channel manager's per-peer streams.

#include "fake_webrtc_engine.h"

#include "services/file_transfer_service.h"
#include "util/clock.h"
#include "webrtc/data_channel_manager.h"

#include <QRegularExpression>
#include <QTest>

using namespace tablebee;
using namespace tablebee::hive;
using namespace tablebee::hive::testing;

namespace {

// kId has 36 characters, the same length as the id prefix of every data frame; its first four
// characters, "123e", are all of the id that the hook lines record.
const QString kId = QStringLiteral("123e4567-e89b-12d3-a456-426614174000");

// Builds the fileTransferRequest object that tests hand to the service as if it came from peer
// "B"; the size goes in as a JSON integer, because a textual size is refused (see "textual size").
Json request(qint64 size, const QString &id = kId)
{
    return Json{{"type", "fileTransferRequest"}, {"transferId", toStd(id)}, {"fileName", "menu.pdf"}, {"fileSize", size},
                {"mimeType", "application/pdf"}};
}

/// A service whose hooks write one line per call.
struct Transfers {
    // The service is built with 2048 as its largest announced size: the data rows expect 2049 and
    // -1 to be refused with "outside 0 to 2048".
    FileTransferService service{2048};
    // Each hook call appends one line in call order, so a QCOMPARE against a list checks both
    // which hooks ran and their order.
    QStringList hooks;
    Transfers()
    {
        FileTransferService::Hooks h;
        // Progress is recorded as a fraction, not a percentage: after 3 of 6 bytes the line ends
        // in 0.5, and on completion it ends in 1.
        h.progress = [this](const QString &id, const HiveFileTransfer &t) {
            hooks << QStringLiteral("progress %1 %2 %3").arg(id.left(4), nameOf(t.status())).arg(t.progress());
        };
        h.completion = [this](const QString &id, const HiveFileTransfer &) { hooks << QStringLiteral("completed ") + id.left(4); };
        h.request = [this](const QString &name, bool outgoing, const QString &peer, const QString &id) {
            // An incoming request records outgoing as 0, as in "request menu.pdf 0 B 123e".
            hooks << QStringLiteral("request %1 %2 %3 %4").arg(name).arg(outgoing).arg(peer, id.left(4));
        };
        h.response = [this](bool accepted, const QString &name, const QString &peer, const QString &id) {
            hooks << QStringLiteral("response %1 %2 %3 %4").arg(accepted).arg(name, peer, id.left(4));
        };
        service.setHooks(std::move(h));
    }
};

// The frame layout is the id's bytes followed by the chunk; toLatin1 gives one byte per character,
// so kId makes a 36-byte prefix.
QByteArray frame(const QString &id, const QByteArray &chunk)
{
    return id.toLatin1() + chunk;
}

} // namespace

class TestFileTransfer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A fixed clock makes startTime comparable with clock::now(); cleanup hands setForTesting an
    // empty function.
    void init() { clock::setForTesting([] { return qint64(1709622489000); }); }
    void cleanup() { clock::setForTesting({}); }

    // The unit changes only at 1024 and at 1048576. That is why 1048575 bytes shows as "1024.00
    // KB" and not as "1.00 MB": the value is divided by 1024 and rounded to two decimals without
    // moving to the next unit.
    void fileSizeFormatted_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0 B";
        QTest::newRow("1023") << qint64(1023) << "1023 B";
        QTest::newRow("1024") << qint64(1024) << "1.00 KB";
        QTest::newRow("1536") << qint64(1536) << "1.50 KB";
        QTest::newRow("1048575") << qint64(1048575) << "1024.00 KB";
        QTest::newRow("1048576") << qint64(1048576) << "1.00 MB";
        QTest::newRow("1073741824") << qint64(1073741824) << "1.00 GB";
        // The product is formed in qint64 because 5 * 1073741824 does not fit in an int.
        QTest::newRow("5 GiB") << qint64(5) * 1073741824 << "5.00 GB";
    }
    void fileSizeFormatted()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        const HiveFileTransfer t(kId, QStringLiteral("f"), bytes, std::nullopt, QStringLiteral("B"),
                                 FileTransferDirection::receiving, clock::now());
        QCOMPARE(t.fileSizeFormatted(), text);
    }

    void textForm()
    {
        Transfers t;
        QVERIFY(t.service.handleIncomingMessage(QStringLiteral("B"), request(1024)).ok());
        // 256 of the 1024 announced bytes arrive, so the text form shows status transferring and
        // progress 25.0%.
        t.service.handleIncomingData(frame(kId, QByteArray(256, 'x')));
        const auto transfer = t.service.transfer(kId);
        QCOMPARE(transfer->toString(),
                 QStringLiteral("HiveFileTransfer(transferId: %1, fileName: menu.pdf, fileSize: 1.00 KB, direction: "
                                "FileTransferDirection.receiving, status: FileTransferStatus.transferring, progress: 25.0%)")
                     .arg(kId));
        QCOMPARE(transfer->mimeType().value_or(QString()), QStringLiteral("application/pdf"));
        QCOMPARE(transfer->startTime(), clock::now());
        // No end time is set while the transfer is still transferring.
        QVERIFY(!transfer->endTime());
    }

    // Data frames after a request of `size` bytes: the hooks they raise and where they leave
    // the transfer.
    void frames_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QList<QByteArray>>("frames");
        QTest::addColumn<QStringList>("hooks");
        QTest::addColumn<QByteArray>("data");
        const QByteArray id = kId.toLatin1();
        // Size 6 arrives in two 3-byte chunks. The first raises progress 0.5; the second completes
        // the transfer, raising progress 1 and then the completion hook.
        QTest::newRow("two chunks complete") << qint64(6) << QList<QByteArray>{id + "abc", id + "def"}
                                             << QStringList{"progress 123e FileTransferStatus.transferring 0.5",
                                                            "progress 123e FileTransferStatus.completed 1", "completed 123e"}
                                             << QByteArray("abcdef");
        // A frame shorter than 36 bytes holds no whole id: no hook runs and fileData stays absent
        // (null expected data).
        QTest::newRow("35 bytes ignored") << qint64(6) << QList<QByteArray>{id.left(35)} << QStringList{} << QByteArray();
        // An id with an empty chunk still raises progress 0 and makes fileData present but empty,
        // which is why the expected data is QByteArray("") and not QByteArray().
        QTest::newRow("36 bytes evaluated again") << qint64(6) << QList<QByteArray>{id}
                                                  << QStringList{"progress 123e FileTransferStatus.transferring 0"} << QByteArray("");
        // With size 0, an empty chunk does not complete the transfer.
        QTest::newRow("size 0, empty frame") << qint64(0) << QList<QByteArray>{id}
                                             << QStringList{"progress 123e FileTransferStatus.transferring 0"} << QByteArray("");
        // With size 0, the first byte completes the transfer and is dropped as beyond the size
        // (see the expected warning below), leaving empty data.
        QTest::newRow("size 0, first bytes complete") << qint64(0) << QList<QByteArray>{id + "x"}
                                                      << QStringList{"progress 123e FileTransferStatus.completed 1", "completed 123e"}
                                                      << QByteArray("");
        // Six bytes against size 4: the first 4 are kept and the other 2 are dropped with a
        // warning.
        QTest::newRow("beyond the size dropped") << qint64(4) << QList<QByteArray>{id + "abcdef"}
                                                 << QStringList{"progress 123e FileTransferStatus.completed 1", "completed 123e"}
                                                 << QByteArray("abcd");
        // Once the transfer is complete, a further frame raises no hook and adds no data.
        QTest::newRow("after completion dropped") << qint64(2) << QList<QByteArray>{id + "ab", id + "cd"}
                                                  << QStringList{"progress 123e FileTransferStatus.completed 1", "completed 123e"}
                                                  << QByteArray("ab");
        // An id of 36 'z' bytes matches no transfer, so the request's transfer under kId gets
        // nothing.
        QTest::newRow("unknown transfer") << qint64(2) << QList<QByteArray>{QByteArray(36, 'z') + "ab"} << QStringList{}
                                          << QByteArray();
    }
    void frames()
    {
        QFETCH(qint64, size);
        QFETCH(QList<QByteArray>, frames);
        QFETCH(QStringList, hooks);
        QFETCH(QByteArray, data);
        Transfers t;
        QVERIFY(t.service.handleIncomingMessage(QStringLiteral("B"), request(size)).ok());
        // The request's own hook line is cleared, so only hooks raised by frames are compared.
        t.hooks.clear();
        if (QTest::currentDataTag() == QLatin1String("beyond the size dropped"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(": 2 bytes beyond the announced size dropped"));
        if (QTest::currentDataTag() == QLatin1String("size 0, first bytes complete"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(": 1 bytes beyond the announced size dropped"));
        for (const auto &f : frames)
            t.service.handleIncomingData(f);
        QCOMPARE(t.hooks, hooks);
        const auto transfer = t.service.transfer(kId);
        // A null expected array means fileData must be absent; an empty non-null one means it must
        // be present and empty.
        QCOMPARE(transfer->fileData().has_value(), !data.isNull());
        QCOMPARE(transfer->fileData().value_or(QByteArray()), data);
        // An end time exists exactly when the status is completed.
        QCOMPARE(transfer->endTime().has_value(), transfer->status() == FileTransferStatus::completed);
    }

    // The id is the first 36 bytes, each one character: a byte above 127 is not the start
    // of a UTF-8 sequence that would swallow the chunk's first bytes.
    void idTakenBytewise()
    {
        Transfers t;
        // é is the single Latin-1 byte 0xE9, so the id stays 36 characters and 36 bytes long.
        const QString id = QStringLiteral("caf\u00e9") + kId.mid(4);
        QVERIFY(t.service.handleIncomingMessage(QStringLiteral("B"), request(3, id)).ok());
        // The chunk starts with bytes 0xA9 and 0x80. If the id were read as UTF-8, 0xE9 would open
        // a three-byte sequence and take these two bytes with it; 36 id bytes plus 3 chunk bytes
        // make 39.
        QByteArray f = id.toLatin1() + "\xa9\x80z";
        QCOMPARE(f.size(), 39);
        t.service.handleIncomingData(f);
        QCOMPARE(t.service.transfer(id)->fileData().value_or(QByteArray()), QByteArray("\xa9\x80z"));
        QCOMPARE(t.service.transfer(id)->status(), FileTransferStatus::completed);
    }

    void controlMessages_data()
    {
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("hooks");
        QTest::addColumn<QString>("status"); // of the transfer afterwards; empty: not in the table
        QTest::addColumn<QString>("warning");
        const QString req = QStringLiteral(R"({"type":"fileTransferRequest","transferId":"%1","fileName":"menu.pdf","fileSize":4})").arg(kId);
        const QString accept = QStringLiteral(R"({"type":"fileTransferResponse","transferId":"%1","accepted":true})").arg(kId);
        const QString refuse = QStringLiteral(R"({"type":"fileTransferResponse","transferId":"%1","accepted":false})").arg(kId);
        const QString cancel = QStringLiteral(R"({"type":"fileTransferCancel","transferId":"%1"})").arg(kId);
        // Each of these rows uses fileSize 4, inside the 2048 limit, sent by peer "B".
        QTest::newRow("request") << QStringList{req} << QStringList{"request menu.pdf 0 B 123e"} << "FileTransferStatus.pending" << "";
        // On acceptance the response hook runs first, followed by a progress hook at 0 with status
        // transferring.
        QTest::newRow("accepted") << QStringList{req, accept}
                                  << QStringList{"request menu.pdf 0 B 123e", "response 1 menu.pdf B 123e",
                                                 "progress 123e FileTransferStatus.transferring 0"}
                                  << "FileTransferStatus.transferring" << "";
        // A refusal reports status rejected and then removes the transfer, so transfer(kId) is
        // empty and the status column is "".
        QTest::newRow("refused, then forgotten")
            << QStringList{req, refuse} << QStringList{"request menu.pdf 0 B 123e", "response 0 menu.pdf B 123e",
                                                       "progress 123e FileTransferStatus.rejected 0"}
            << "" << "";
        QTest::newRow("cancelled, then forgotten")
            << QStringList{req, cancel} << QStringList{"request menu.pdf 0 B 123e", "progress 123e FileTransferStatus.cancelled 0"}
            << "" << "";
        // A response for an unknown id, and a message of an unknown type, raise nothing and still
        // return ok, since no warning is expected.
        QTest::newRow("response for an unknown transfer") << QStringList{accept} << QStringList{} << "" << "";
        QTest::newRow("other type") << QStringList{R"({"type":"fileTransferOffer","transferId":"x"})"} << QStringList{} << "" << "";
        // A fileSize of "4" is text, not an integer: the message is refused with a warning and no
        // hook runs.
        QTest::newRow("textual size")
            << QStringList{QStringLiteral(R"({"type":"fileTransferRequest","transferId":"%1","fileName":"m","fileSize":"4"})").arg(kId)}
            << QStringList{} << "" << "\"fileSize\" is not an integer";
        // An accepted of 1 is not a boolean: the message is refused and the transfer stays
        // pending.
        QTest::newRow("accepted not a boolean")
            << QStringList{req, QStringLiteral(R"({"type":"fileTransferResponse","transferId":"%1","accepted":1})").arg(kId)}
            << QStringList{"request menu.pdf 0 B 123e"} << "FileTransferStatus.pending" << "\"accepted\" is not a boolean";
        QTest::newRow("above the limit")
            << QStringList{QStringLiteral(R"({"type":"fileTransferRequest","transferId":"%1","fileName":"m","fileSize":2049})").arg(kId)}
            << QStringList{} << "" << "announced size 2049 bytes is outside 0 to 2048";
        QTest::newRow("negative size")
            << QStringList{QStringLiteral(R"({"type":"fileTransferRequest","transferId":"%1","fileName":"m","fileSize":-1})").arg(kId)}
            << QStringList{} << "" << "outside 0 to 2048";
    }
    void controlMessages()
    {
        QFETCH(QStringList, messages);
        QFETCH(QStringList, hooks);
        QFETCH(QString, status);
        QFETCH(QString, warning);
        Transfers t;
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        bool allOk = true;
        for (const auto &m : messages)
            allOk = t.service.handleIncomingMessage(QStringLiteral("B"), Json::parse(m.toStdString())).ok() && allOk;
        QCOMPARE(allOk, warning.isEmpty());
        QCOMPARE(t.hooks, hooks);
        const auto transfer = t.service.transfer(kId);
        // A missing transfer maps to "", matching the rows where the transfer was forgotten or
        // never made.
        QCOMPARE(transfer ? nameOf(transfer->status()) : QString(), status);
        // A forgotten transfer takes no more data.
        t.hooks.clear();
        // Four bytes for kId raise a hook only while the transfer is still in the table, whether
        // pending or transferring.
        t.service.handleIncomingData(frame(kId, "abcd"));
        QCOMPARE(t.hooks.isEmpty(), status.isEmpty());
    }

    void channelStreams()
    {
        DataChannelManager m;
        FakePeerLink link({}, {}, 1);
        const auto made = m.createDataChannel(link, QStringLiteral("B"));
        QVERIFY(made.ok());
        // A second request for the same peer returns the same channel, and the link still holds
        // only one.
        QCOMPARE(m.createDataChannel(link, QStringLiteral("B")).value(), made.value()); // one per peer
        QCOMPARE(int(link.channels.size()), 1);
        auto &channel = *link.channels[0];

        // Without streams, traffic is dropped; streams are made on first request.
        channel.receiveText(QStringLiteral("{}"));
        QStringList heard;
        const auto messages = m.getMessageStream(QStringLiteral("B"));
        // Repeated requests for peer "B" return the same stream object until the channel closes.
        QCOMPARE(m.getMessageStream(QStringLiteral("B")), messages);
        messages->listen([&](const Json &j) { heard << QString::fromStdString(j.dump()); });
        m.getDataStream(QStringLiteral("B"))->listen([&](const QByteArray &b) { heard << QString::fromLatin1(b.toHex()); });
        // Valid JSON text reaches the message stream re-serialized, non-JSON text arrives as a
        // JSON string, and binary data goes to the data stream, here recorded as hex.
        channel.receiveText(QStringLiteral("[1, 2]"));
        channel.receiveText(QStringLiteral("plain"));
        channel.receiveBinary(QByteArray("\x01\xff", 2));
        QCOMPARE(heard, (QStringList{"[1,2]", "\"plain\"", "01ff"}));

        // A channel from the remote side replaces (and closes) ours; ours is no longer heard.
        auto remote = std::make_shared<FakeDataChannel>(QStringLiteral("hiveData"), DataChannelOptions{});
        // Registering a remote channel for the same peer closes the existing one.
        m.registerDataChannel(remote, QStringLiteral("B"));
        QVERIFY(channel.closeCalled);
        // Text on the replaced channel is not heard, so after "new" arrives heard holds exactly
        // four entries.
        channel.receiveText(QStringLiteral("\"old\""));
        channel.closeRemotely(); // cleans nothing up: not the current channel
        remote->receiveText(QStringLiteral("\"new\""));
        QCOMPARE(heard.last(), QStringLiteral("\"new\""));
        QCOMPARE(heard.size(), 4);

        // Its closing ends the streams; a later request makes fresh ones.
        remote->closeRemotely();
        // When the current channel closes, the peer has no channel, its message stream is closed,
        // and the next request returns a different stream.
        QVERIFY(!m.channel(QStringLiteral("B")));
        QVERIFY(messages->isClosed());
        QVERIFY(m.getMessageStream(QStringLiteral("B")) != messages);
    }
};

QTEST_GUILESS_MAIN(TestFileTransfer)
#include "tst_file_transfer.moc"

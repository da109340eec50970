/*
 * Checks that the CryptoJSAES cipher and the crypto-js library running under Node can read each
 * other's output. For each row, our ciphertext is sent to a Node peer script to decrypt and the
 * plain text is sent to be encrypted, both in one run of the script. The replies come back in
 * request order, and crypto-js's ciphertext is then decrypted here. Neither side's ciphertext is
 * compared byte for byte; the check is that each side recovers the other's text.
 */
#include "cipher/crypto_js_aes.h"
#include "sample_texts.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using tablebee::CryptoJSAES;
using tablebee::Result;

namespace {

// Set at build time. The peer script runs with this as its working directory, where initTestCase
// also looks for the installed crypto-js package.
const QString kInteropDir = QStringLiteral(TABLEBEE_INTEROP_DIR);

// One entry of the peer's JSON reply; a missing key reads as false or as an empty string.
struct Reply {
    bool ok = false;
    QString text;
    QString error;
};

// One run of the crypto-js peer with a batch of requests; fails when Node itself fails.
Result<QList<Reply>> askCryptoJs(const QJsonArray &requests)
{
    QProcess node;
    node.setWorkingDirectory(kInteropDir);
    node.start(QStandardPaths::findExecutable(u"node"_s), {u"crypto_js_peer.js"_s});
    if (!node.waitForStarted())
        return tablebee::fail(u"node did not start"_s);
    // The whole batch goes out as one compact JSON array, and closing the write channel marks the
    // end of input for the script.
    node.write(QJsonDocument(requests).toJson(QJsonDocument::Compact));
    node.closeWriteChannel();
    // A timeout, a crash or a nonzero exit code each count as a failure of Node, and the peer's
    // stderr goes into the message.
    if (!node.waitForFinished(120'000) || node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0)
        return tablebee::fail(u"the crypto-js peer failed: "_s + QString::fromUtf8(node.readAllStandardError()));
    // Output that is not a JSON array parses to an empty array, which the size check below then
    // reports as a short answer.
    const QJsonArray replies = QJsonDocument::fromJson(node.readAllStandardOutput()).array();
    if (replies.size() != requests.size())
        return tablebee::fail(u"the crypto-js peer answered %1 of %2 requests"_s.arg(replies.size()).arg(requests.size()));
    QList<Reply> result;
    for (const auto &value : replies) {
        const QJsonObject reply = value.toObject();
        result.append({reply[u"ok"_s].toBool(), reply[u"text"_s].toString(), reply[u"error"_s].toString()});
    }
    return result;
}

QJsonObject request(const QString &op, const QString &text, const QString &passPhrase)
{
    return {{u"op"_s, op}, {u"text"_s, text}, {u"passPhrase"_s, passPhrase}};
}

} // namespace

class TestCipherInterop : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void bothDirections_data();
    void bothDirections();
};

void TestCipherInterop::initTestCase()
{
    // Missing peers fail rather than skip: CI installs them with scripts/setup.sh, and a skipped
    // interop test would let an incompatible cipher through unnoticed.
    QVERIFY2(!QStandardPaths::findExecutable(u"node"_s).isEmpty(), "node is not installed (scripts/setup.sh)");
    QVERIFY2(QFileInfo::exists(kInteropDir + u"/node_modules/crypto-js/package.json"_s),
             "crypto-js is not installed: run npm ci in tests/interop (scripts/setup.sh does)");
}

void TestCipherInterop::init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

void TestCipherInterop::bothDirections_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("passPhrase");

    // A null QString as the text; a later row uses one as the pass phrase. Both ends must agree on
    // empty input.
    QTest::newRow("empty") << QString() << u"tisch-sieben"_s;
    QTest::newRow("ASCII") << u"{\"kind\":\"order\",\"table\":7,\"dishes\":[3,3,12]}"_s << u"tisch-sieben"_s;
    QTest::newRow("Chinese") << u"宫保鸡丁，不要花生。麻婆豆腐两份。"_s << u"厨房密码"_s;
    QTest::newRow("Arabic") << u"طاولة ٧: شاي بالنعناع، بدون سكر"_s << u"كلمة السر"_s;
    QTest::newRow("emoji") << u"🍜🌶️ 👨‍👩‍👧‍👦 🇻🇳 ✔︎"_s << u"🔑 küchen"_s;
    QTest::newRow("empty pass phrase") << u"table 7"_s << QString();
    // 1 << 20 = 1,048,576 is passed to sampleMessage, so the text spans many AES blocks and makes
    // a large JSON payload for the peer.
    QTest::newRow("1 MB message") << tablebee::test::sampleMessage(1 << 20) << u"tisch-sieben"_s;
}

void TestCipherInterop::bothDirections()
{
    QFETCH(QString, text);
    QFETCH(QString, passPhrase);

    const auto ours = CryptoJSAES::encryptString(text, passPhrase);
    QVERIFY2(ours.ok(), qPrintable(ours.error()));
    // One Node run per row: index 0 is crypto-js decrypting our ciphertext, and index 1 is
    // crypto-js encrypting the same text itself.
    const auto replies = askCryptoJs({request(u"decrypt"_s, *ours, passPhrase), request(u"encrypt"_s, text, passPhrase)});
    QVERIFY2(replies.ok(), qPrintable(replies.error()));

    const Reply &theirPlain = replies->at(0);
    QVERIFY2(theirPlain.ok, qPrintable(theirPlain.error));
    QVERIFY2(theirPlain.text == text, "crypto-js deciphered our text to something else");

    const Reply &theirs = replies->at(1);
    QVERIFY2(theirs.ok, qPrintable(theirs.error));
    // crypto-js's own ciphertext, decrypted here with the same pass phrase, must give back the
    // row's text.
    const auto ourPlain = CryptoJSAES::decryptString(theirs.text, passPhrase);
    QVERIFY2(ourPlain.ok(), qPrintable(ourPlain.error()));
    QVERIFY2(*ourPlain == text, "we deciphered crypto-js's text to something else");
}

QTEST_GUILESS_MAIN(TestCipherInterop)
#include "test_cipher_interop.moc"

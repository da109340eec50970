/*
 * Tests CryptoJSAES, whose encryptString and decryptString produce and read Base64 of "Salted__",
 * an 8-byte salt and whole AES blocks. Texts must round-trip, agree with the openssl command in
 * both directions, and read a fixed crypto-js sample. Other tests check the byte layout and a
 * fresh salt on every call. Malformed Base64, bad padding, invalid UTF-8 and unpaired surrogates
 * must be refused with the exact reason and warning. The openssl helper serves both as the
 * reference and as a way to encipher deliberately broken plain bytes. init makes any warning not
 * declared beforehand fail the test.
 */
#include "cipher/crypto_js_aes.h"
#include "sample_texts.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using tablebee::CryptoJSAES;
using tablebee::Result;

namespace {

// Made once by crypto-js 4.2.0: CryptoJS.AES.encrypt(kSamplePlain, kSamplePassPhrase).toString().
const QString kSampleCipherText =
    u"U2FsdGVkX1+pZ7kuH+6sDDNbNvtL26fOCXkdXOFxWfCD2dFukrulOfFWKUw+JfK731Ggu3P0P+0SGiJh2gd0yQ=="_s;
// Plain text and pass phrase behind kSampleCipherText; both contain non-ASCII characters, so UTF-8
// handling of text and key material is covered.
const QString kSamplePlain = u"Tisch 7: 2× Phở bò, 1× 宫保鸡丁 🍜"_s;
const QString kSamplePassPhrase = u"küchen-schlüssel"_s;

// Runs `openssl enc -aes-256-cbc -md md5 -a -A` plus `args` with `input` on stdin. The pass
// phrase travels in the child's environment, never on its command line.
Result<QByteArray> openssl(const QStringList &args, const QString &passPhrase, const QByteArray &input)
{
    // Returns a failed Result instead of crashing when openssl is absent; initTestCase also checks
    // this once up front.
    const QString program = QStandardPaths::findExecutable(u"openssl"_s);
    if (program.isEmpty())
        return tablebee::fail(u"the openssl command is missing (scripts/setup.sh installs it)"_s);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Read by openssl through "-pass env:TABLEBEE_TEST_PASS", so the phrase is never visible in
    // the process list.
    environment.insert(u"TABLEBEE_TEST_PASS"_s, passPhrase);
    process.setProcessEnvironment(environment);
    process.start(program,
                  QStringList{u"enc"_s, u"-aes-256-cbc"_s, u"-md"_s, u"md5"_s, u"-a"_s, u"-A"_s, u"-pass"_s,
                              u"env:TABLEBEE_TEST_PASS"_s}
                      + args);
    if (!process.waitForStarted())
        return tablebee::fail(u"openssl did not start"_s);
    // Closing the write channel signals end of input; openssl only finishes once stdin is closed.
    process.write(input);
    process.closeWriteChannel();
    // The long timeout leaves room for the 1 MB row; any nonzero exit turns stderr into the
    // failure text.
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return tablebee::fail(u"openssl failed: "_s + QString::fromLocal8Bit(process.readAllStandardError()));
    // One-line Base64 when enciphering, because of -a -A; raw plain bytes when called with -d.
    return process.readAllStandardOutput();
}

// Enciphers raw bytes, a whole number of blocks already padded (or mispadded) by the caller,
// so that the bytes reach the decipherer exactly as given.
Result<QByteArray> sealWithoutPadding(const QByteArray &blocks, const QString &passPhrase)
{
    // openssl with -nopad rejects input that is not whole 16-byte blocks, so callers pass exact
    // multiples of 16.
    return openssl({u"-nopad"_s}, passPhrase, blocks);
}

QByteArray pkcs7(QByteArray bytes)
{
    // For 2 bytes, pad is 14 and fourteen bytes of value 14 follow. For 16 bytes, pad is 16 and a
    // whole extra block of 16s is added.
    const int pad = 16 - int(bytes.size() % 16);
    return bytes.append(QByteArray(pad, char(pad)));
}

// Base64 output is pure ASCII, so Latin-1 converts it without loss.
QString toBase64(const QByteArray &bytes) { return QString::fromLatin1(bytes.toBase64()); }

QByteArray fromBase64(const QString &text) { return QByteArray::fromBase64(text.toLatin1()); }

// Shared data for roundTrip and agreesWithOpenssl, so every text is checked by both.
void addTexts()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("passPhrase");

    // An empty text still enciphers to a single padding block.
    QTest::newRow("empty") << QString() << u"tisch-sieben"_s;
    QTest::newRow("ASCII") << u"{\"kind\":\"order\",\"table\":7,\"dishes\":[3,3,12]}"_s << u"tisch-sieben"_s;
    QTest::newRow("Chinese") << u"宫保鸡丁，不要花生。麻婆豆腐两份。"_s << u"厨房密码"_s;
    QTest::newRow("Arabic") << u"طاولة ٧: شاي بالنعناع، بدون سكر"_s << u"كلمة السر"_s;
    QTest::newRow("emoji") << u"🍜🌶️ 👨‍👩‍👧‍👦 🇻🇳 ✔︎"_s << u"🔑"_s;
    // Fast paths take runs of 16 units; a surrogate pair straddling the end of one must survive.
    QTest::newRow("pair across a 16-unit run") << u"xxxxxxxxxxxxxxx🍜yyyyyyyyyyyyyyy🍜"_s << u"p"_s;
    static constexpr char32_t boundaries[] = {0x0,    0x7F,   0x80,   0x7FF,   0x800,    0xD7FF,
                                              0xE000, 0xFEFF, 0xFFFD, 0xFFFF, 0x10000, 0x10FFFF};
    QTest::newRow("code point boundaries") << QString::fromUcs4(boundaries, std::size(boundaries)) << u"p"_s;
    QTest::newRow("leading byte order mark") << u"\uFEFF{\"table\":1}"_s << u"p"_s;
    // Exactly 16 bytes, so a full padding block must follow; it also runs with an empty pass
    // phrase.
    QTest::newRow("one whole block") << u"0123456789abcdef"_s << QString();
    // The cipher works in 48 KiB slices: texts ending just before and exactly on a slice edge.
    QTest::newRow("last block ends a slice") << QString(49120, u'a') << u"p"_s;
    QTest::newRow("padding block starts a slice") << QString(49136, u'b') << u"p"_s;
    // Just over 1 MiB of UTF-8 with a 100-character phrase, which also exercises openssl's
    // 60-second limit.
    QTest::newRow("1 MB message") << tablebee::test::sampleMessage(1 << 20) << QString(100, u'k');
}

} // namespace

class TestCipher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void roundTrip_data();
    void roundTrip();
    void agreesWithOpenssl_data();
    void agreesWithOpenssl();
    void readsCryptoJsSample();
    void layout_data();
    void layout();
    void freshSaltEachTime();
    void wrongPassPhraseRefused_data();
    void wrongPassPhraseRefused();
    void refusesMalformedText_data();
    void refusesMalformedText();
    void refusesBadPlainBytes_data();
    void refusesBadPlainBytes();
    void unpairedSurrogateCannotBeEnciphered_data();
    void unpairedSurrogateCannotBeEnciphered();
};

void TestCipher::initTestCase()
{
    // Fails the whole run once, instead of letting every openssl-based row fail separately.
    QVERIFY2(!QStandardPaths::findExecutable(u"openssl"_s).isEmpty(),
             "the openssl command is missing (scripts/setup.sh installs it)");
}

void TestCipher::init()
{
    // Every warning a test expects is declared with ignoreMessage; any other fails it. So the
    // expected lines are also the only ones, and none of them can carry a text or pass phrase.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
}

void TestCipher::roundTrip_data() { addTexts(); }

void TestCipher::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, passPhrase);

    const auto cipherText = CryptoJSAES::encryptString(text, passPhrase);
    QVERIFY2(cipherText.ok(), qPrintable(cipherText.error()));
    const auto plain = CryptoJSAES::decryptString(*cipherText, passPhrase);
    QVERIFY2(plain.ok(), qPrintable(plain.error()));
    QCOMPARE(*plain, text);
}

void TestCipher::agreesWithOpenssl_data() { addTexts(); }

// Each side must read the other's output: openssl deciphers ours, then we decipher what openssl
// produced.
void TestCipher::agreesWithOpenssl()
{
    QFETCH(QString, text);
    QFETCH(QString, passPhrase);
    const QByteArray utf8 = text.toUtf8();

    const auto ours = CryptoJSAES::encryptString(text, passPhrase);
    QVERIFY2(ours.ok(), qPrintable(ours.error()));
    const auto theirPlain = openssl({u"-d"_s}, passPhrase, ours->toLatin1());
    QVERIFY2(theirPlain.ok(), qPrintable(theirPlain.error()));
    // openssl returns plain bytes, so they are compared with the UTF-8 encoding rather than the
    // QString.
    QCOMPARE(*theirPlain, utf8);

    const auto theirs = openssl({}, passPhrase, utf8);
    QVERIFY2(theirs.ok(), qPrintable(theirs.error()));
    const auto ourPlain = CryptoJSAES::decryptString(QString::fromLatin1(*theirs), passPhrase);
    QVERIFY2(ourPlain.ok(), qPrintable(ourPlain.error()));
    QCOMPARE(*ourPlain, text);
}

void TestCipher::readsCryptoJsSample()
{
    // The cipher text is fixed, so this check holds independently of our own encryptString.
    const auto plain = CryptoJSAES::decryptString(kSampleCipherText, kSamplePassPhrase);
    QVERIFY2(plain.ok(), qPrintable(plain.error()));
    QCOMPARE(*plain, kSamplePlain);
}

void TestCipher::layout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decodedSize");

    QTest::newRow("empty text is one padding block") << QString() << 32;
    QTest::newRow("15 bytes") << u"abcdefghijklmno"_s << 32;
    QTest::newRow("16 bytes get a whole padding block") << u"abcdefghijklmnop"_s << 48;
    QTest::newRow("14 characters, 16 bytes") << u"€abcdefghijklm"_s << 48;
    QTest::newRow("6 characters, 24 bytes") << u"🍜🍜🍜🍜🍜🍜"_s << 48;
}

void TestCipher::layout()
{
    QFETCH(QString, text);
    QFETCH(int, decodedSize);

    const auto cipherText = CryptoJSAES::encryptString(text, u"p"_s);
    QVERIFY2(cipherText.ok(), qPrintable(cipherText.error()));
    // Standard alphabet, padded, one line.
    static const QRegularExpression base64(u"^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$"_s);
    QVERIFY2(base64.match(*cipherText).hasMatch(), qPrintable(*cipherText));
    const QByteArray raw = fromBase64(*cipherText);
    // Header of 16 bytes plus padded blocks: empty gives 16+16=32; 15 bytes give 32; 16 bytes give
    // 16+32=48. "€" is 3 UTF-8 bytes plus 13 more, so 16 bytes and 48. Six 4-byte emoji give 24
    // bytes, padded to 32, so 48.
    QCOMPARE(raw.size(), decodedSize);
    QVERIFY(raw.startsWith("Salted__"));
}

void TestCipher::freshSaltEachTime()
{
    const QString text = u"{\"kind\":\"order\",\"table\":7}"_s;
    QSet<QByteArray> salts;
    QSet<QString> cipherTexts;
    for (int i = 0; i < 16; ++i) {
        const auto cipherText = CryptoJSAES::encryptString(text, u"p"_s);
        QVERIFY2(cipherText.ok(), qPrintable(cipherText.error()));
        // Bytes 8 to 15 of the raw output hold the salt, just after the 8-byte "Salted__" prefix.
        salts.insert(fromBase64(*cipherText).mid(8, 8));
        cipherTexts.insert(*cipherText);
        const auto plain = CryptoJSAES::decryptString(*cipherText, u"p"_s);
        QVERIFY2(plain.ok(), qPrintable(plain.error()));
        QCOMPARE(*plain, text);
    }
    // Sixteen distinct salts and cipher texts over the same text and phrase, and each one must
    // still decipher.
    QCOMPARE(salts.size(), 16);
    QCOMPARE(cipherTexts.size(), 16);
}

void TestCipher::wrongPassPhraseRefused_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");

    QTest::newRow("case") << u"Tisch-Sieben"_s << u"tisch-sieben"_s;
    QTest::newRow("trailing space") << u"tisch-sieben"_s << u"tisch-sieben "_s;
    QTest::newRow("empty") << u"tisch-sieben"_s << QString();
    // The UTF-8 bytes are the key material; nothing normalises them.
    QTest::newRow("composed vs decomposed") << u"schlüssel"_s << u"schlu\u0308ssel"_s;
}

void TestCipher::wrongPassPhraseRefused()
{
    QFETCH(QString, right);
    QFETCH(QString, wrong);

    const auto cipherText = CryptoJSAES::encryptString(tablebee::test::sampleMessage(300), right);
    QVERIFY2(cipherText.ok(), qPrintable(cipherText.error()));
    // A wrong key gives random bytes: the padding fails, or with odds of about 1 in 256 it
    // passes and the 300-odd bytes of random text fail as UTF-8.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(u"^decipherment refused: (bad padding|plain text is not valid UTF-8)$"_s));
    // Only the warning matched by the regex above is expected; any other warning fails the test
    // through init.
    const auto plain = CryptoJSAES::decryptString(*cipherText, wrong);
    QVERIFY(!plain.ok());
    // Either reason is accepted, since which check trips depends on the random bytes.
    QVERIFY2(plain.error() == QLatin1String(CryptoJSAES::kBadPadding)
                 || plain.error() == QLatin1String(CryptoJSAES::kNotUtf8),
             qPrintable(plain.error()));
}

void TestCipher::refusesMalformedText_data()
{
    QTest::addColumn<QString>("cipherText");
    QTest::addColumn<QString>("reason");

    const QString sample = kSampleCipherText;
    const QByteArray raw = fromBase64(sample);
    const QString notBase64 = QLatin1String(CryptoJSAES::kNotBase64);

    QTest::newRow("JSON in the clear") << u"{\"kind\":\"order\",\"table\":7}"_s << notBase64;
    // Twelve characters, a multiple of four, so only the alphabet check can reject it, not the
    // length.
    QTest::newRow("JSON in the clear, 4n characters") << u"{\"table\":17}"_s << notBase64;
    QTest::newRow("stray character") << QString(sample).replace(40, 1, u'*') << notBase64;
    // U+0141 has the low byte of 'A': a decoder that looks only at low bytes would take it.
    QTest::newRow("character beyond Latin-1") << QString(sample).replace(40, 1, QChar(0x0141)) << notBase64;
    QTest::newRow("URL-safe alphabet") << QString(sample).replace(u'+', u'-') << notBase64;
    QTest::newRow("line break") << QString(sample).insert(64, u'\n') << notBase64;
    // The sample ends in "==", so dropping both leaves a length that is not a multiple of four.
    QTest::newRow("padding dropped") << sample.chopped(2) << notBase64;
    QTest::newRow("padding inside") << QString(sample).replace(20, 1, u'=') << notBase64;
    // Keeps the length a multiple of four but puts three '=' at the end, which Base64 never
    // allows.
    QTest::newRow("three padding characters") << sample.chopped(4) + u"A==="_s << notBase64;

    const QString tooShort = QLatin1String(CryptoJSAES::kTooShort);
    QTest::newRow("empty") << QString() << tooShort;
    // Fewer than the 16 bytes that prefix and salt need.
    QTest::newRow("15 bytes") << toBase64(raw.first(15)) << tooShort;

    const QString noPrefix = QLatin1String(CryptoJSAES::kNoSaltPrefix);
    QTest::newRow("prefix misspelt") << toBase64("salted__" + raw.mid(8)) << noPrefix;
    QTest::newRow("JSON in Base64 without encipherment")
        << toBase64("{\"kind\":\"order\",\"table\":7,\"dishes\":[3,3,12]}") << noPrefix;

    const QString partial = QLatin1String(CryptoJSAES::kPartialBlocks);
    // Prefix and salt with no block after them count as partial blocks, not as too short.
    QTest::newRow("header only") << toBase64(raw.first(16)) << partial;
    QTest::newRow("one byte short") << toBase64(raw.chopped(1)) << partial;
    QTest::newRow("one byte over") << toBase64(raw + 'x') << partial;
}

void TestCipher::refusesMalformedText()
{
    QFETCH(QString, cipherText);
    QFETCH(QString, reason);

    // Exact text match: the warning carries only the reason, never the text or the pass phrase.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(u"decipherment refused: "_s + reason));
    const auto plain = CryptoJSAES::decryptString(cipherText, kSamplePassPhrase);
    QVERIFY(!plain.ok());
    QCOMPARE(plain.error(), reason);
}

void TestCipher::refusesBadPlainBytes_data()
{
    QTest::addColumn<QByteArray>("blocks");
    QTest::addColumn<QString>("reason");

    const QString badPadding = QLatin1String(CryptoJSAES::kBadPadding);
    const QByteArray a15(15, 'a');
    // PKCS#7 needs the last byte n to be 1 to 16 and the last n bytes all equal to n; each row
    // breaks this in the way its name says.
    QTest::newRow("pad byte 0") << a15 + '\x00' << badPadding;
    QTest::newRow("pad byte 17") << a15 + '\x11' << badPadding;
    QTest::newRow("pad bytes disagree") << QByteArray(13, 'a') + "\x02\x03\x03" << badPadding;
    QTest::newRow("padding block with one wrong byte")
        << QByteArray(16, 'a') + '\x0f' + QByteArray(15, '\x10') << badPadding;

    const QString notUtf8 = QLatin1String(CryptoJSAES::kNotUtf8);
    // Each row is padded correctly, so decipherment gets past the padding check and fails on the
    // UTF-8 check instead.
    QTest::newRow("overlong 2-byte") << pkcs7("\xC0\xAF") << notUtf8;
    QTest::newRow("overlong 3-byte") << pkcs7("\xE0\x80\xAF") << notUtf8;
    QTest::newRow("overlong 4-byte") << pkcs7("\xF0\x80\x80\xAF") << notUtf8;
    QTest::newRow("encoded high surrogate") << pkcs7("\xED\xA0\x80") << notUtf8;
    QTest::newRow("encoded low surrogate") << pkcs7("\xED\xBF\xBF") << notUtf8;
    QTest::newRow("above U+10FFFF") << pkcs7("\xF4\x90\x80\x80") << notUtf8;
    QTest::newRow("lead byte F5") << pkcs7("\xF5\x80\x80\x80") << notUtf8;
    QTest::newRow("five-byte form") << pkcs7("\xF8\x88\x80\x80\x80") << notUtf8;
    QTest::newRow("stray continuation byte") << pkcs7("ok\x80") << notUtf8;
    QTest::newRow("sequence cut at the end") << pkcs7("\xE4\xB8") << notUtf8;
    QTest::newRow("sequence cut by ASCII") << pkcs7("\xE4\xB8x") << notUtf8;
    QTest::newRow("bad byte after a long ASCII run")
        << pkcs7(QByteArray(40, 'a') + '\xFF' + QByteArray(40, 'b')) << notUtf8;
}

void TestCipher::refusesBadPlainBytes()
{
    QFETCH(QByteArray, blocks);
    QFETCH(QString, reason);

    // openssl enciphers the blocks unchanged, so the broken padding or bytes reach decryptString
    // exactly as built.
    const auto cipherText = sealWithoutPadding(blocks, kSamplePassPhrase);
    QVERIFY2(cipherText.ok(), qPrintable(cipherText.error()));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(u"decipherment refused: "_s + reason));
    const auto plain = CryptoJSAES::decryptString(QString::fromLatin1(*cipherText), kSamplePassPhrase);
    QVERIFY(!plain.ok());
    QCOMPARE(plain.error(), reason);
}

void TestCipher::unpairedSurrogateCannotBeEnciphered_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("passPhrase");

    const QChar high(0xD83C);
    const QChar low(0xDF5C);
    QTest::newRow("high surrogate at the end") << u"table 7 "_s + high << u"p"_s;
    QTest::newRow("high surrogate before ASCII") << high + u"table 7"_s << u"p"_s;
    QTest::newRow("low surrogate alone") << u"table "_s + low + u"7"_s << u"p"_s;
    // A low surrogate followed by a high one: both are present, but neither forms a pair.
    QTest::newRow("pair reversed") << QString(20, u'a') + low + high << u"p"_s;
    QTest::newRow("two low surrogates") << QString(low) + low << u"p"_s;
    // The pass phrase is also turned into UTF-8 key material, so an unpaired surrogate there must
    // fail too.
    QTest::newRow("in the pass phrase") << u"table 7"_s << u"p"_s + high;
}

void TestCipher::unpairedSurrogateCannotBeEnciphered()
{
    QFETCH(QString, text);
    QFETCH(QString, passPhrase);

    // Matches any reason after the prefix; only the refusal itself is checked here.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^encipherment failed: "_s));
    const auto cipherText = CryptoJSAES::encryptString(text, passPhrase);
    QVERIFY(!cipherText.ok());
}

QTEST_GUILESS_MAIN(TestCipher)
#include "test_cipher.moc"

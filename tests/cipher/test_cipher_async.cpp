/*
 * Tests the asynchronous AES helpers as the calling thread sees them. encryptAESAsync and
 * decryptAESAsync return futures whose continuations and coroutine resumptions must come back on
 * the thread that asked, and that thread's event loop must keep turning while long jobs run.
 * observe follows a future with a context-bound then() and a 1 ms ticker that counts loop turns
 * while the job is unfinished. awaitRoundTrip makes the same round trip inside a QCoro coroutine
 * and records the thread after each co_await. Each test encrypts first and feeds the ciphertext to
 * decrypt, so a failed encrypt stops the test before the decrypt half runs.
 */
#include "cipher/crypto_js_aes.h"
#include "sample_texts.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <optional>

using namespace Qt::Literals::StringLiterals;
using tablebee::Result;

namespace {

const QString kPassPhrase = u"tisch-sieben"_s;

// Filled by awaitRoundTrip: the thread seen after each co_await (null when that step never ran),
// and either the decrypted text or the encrypt error.
struct Awaited {
    QThread *afterEncrypt = nullptr;
    QThread *afterDecrypt = nullptr;
    Result<QString> plain;
};

// What a UI-side coroutine does: awaits both halves and notes the thread it resumes on.
QCoro::Task<Awaited> awaitRoundTrip(QString text, QString passPhrase)
{
    Awaited awaited;
    const Result<QString> cipherText = co_await tablebee::encryptAESAsync(text, passPhrase);
    awaited.afterEncrypt = QThread::currentThread();
    // An encrypt failure is passed on as the result so the caller can print its error;
    // afterDecrypt stays null.
    if (!cipherText.ok()) {
        awaited.plain = cipherText;
        co_return awaited;
    }
    awaited.plain = co_await tablebee::decryptAESAsync(*cipherText, passPhrase);
    awaited.afterDecrypt = QThread::currentThread();
    co_return awaited;
}

// result stays empty until the continuation runs, and observe polls for exactly that;
// ticksWhileWorking only grows while the future is unfinished.
struct Observed {
    std::optional<Result<QString>> result;
    QThread *continuationThread = nullptr;
    int ticksWhileWorking = 0;
};

} // namespace

class TestCipherAsync : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void continuationRunsOnCallerThread();
    void coroutineResumesOnCallerThread();
    void eventLoopRunsWhileBigTextIsCiphered();
    void concurrentCallsKeepTheirOwnResults();

private:
    // Follows a job the way the UI does, with a continuation on a context object, and counts the turns of
    // this thread's event loop (1 ms timer ticks) that happen while the worker is still busy.
    void observe(QFuture<Result<QString>> job, Observed &observed);
};

// The catch-all pattern turns any warning logged during a test into a failure.
void TestCipherAsync::init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

void TestCipherAsync::observe(QFuture<Result<QString>> job, Observed &observed)
{
    // Destroyed on the way out, which cancels a continuation still pending after a timeout.
    QObject context;
    // Ticks are delivered by the same event loop that QTRY_VERIFY spins below, so a nonzero count
    // means this thread kept handling events while the worker was busy.
    QTimer ticker;
    ticker.setInterval(1);
    connect(&ticker, &QTimer::timeout, &context, [&] {
        if (!job.isFinished())
            ++observed.ticksWhileWorking;
    });
    ticker.start();
    // Because a context object is given, then() runs the continuation on the context's thread,
    // which is the test thread; the returned future is not used.
    [[maybe_unused]] auto continued = job.then(&context, [&observed](Result<QString> result) {
        observed.continuationThread = QThread::currentThread();
        observed.result = std::move(result);
    });
    // Spins the event loop until the continuation has stored a result, for up to two minutes. On
    // timeout the test is marked failed and only this helper returns, so callers check
    // currentTestFailed before they dereference result.
    QTRY_VERIFY_WITH_TIMEOUT(observed.result.has_value(), 120'000);
}

void TestCipherAsync::continuationRunsOnCallerThread()
{
    // Mixes JSON punctuation with non-ASCII characters, so the round trip has to keep both intact.
    const QString text = u"{\"kind\":\"order\",\"table\":7,\"note\":\"不要香菜\"}"_s;
    Observed encrypted;
    observe(tablebee::encryptAESAsync(text, kPassPhrase), encrypted);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(encrypted.continuationThread, QThread::currentThread());
    QVERIFY2(encrypted.result->ok(), qPrintable(encrypted.result->error()));

    Observed decrypted;
    // The first star opens the optional and the second opens the Result, which gives the
    // ciphertext.
    observe(tablebee::decryptAESAsync(**encrypted.result, kPassPhrase), decrypted);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(decrypted.continuationThread, QThread::currentThread());
    QVERIFY2(decrypted.result->ok(), qPrintable(decrypted.result->error()));
    QCOMPARE(**decrypted.result, text);
}

void TestCipherAsync::coroutineResumesOnCallerThread()
{
    const QString text = tablebee::test::sampleMessage(10'000);
    // waitFor spins a local event loop until the coroutine finishes, so the test thread stays free
    // to receive the resumptions it then checks.
    const Awaited awaited = QCoro::waitFor(awaitRoundTrip(text, kPassPhrase));
    QCOMPARE(awaited.afterEncrypt, QThread::currentThread());
    QCOMPARE(awaited.afterDecrypt, QThread::currentThread());
    QVERIFY2(awaited.plain.ok(), qPrintable(awaited.plain.error()));
    QCOMPARE(*awaited.plain, text);
}

void TestCipherAsync::eventLoopRunsWhileBigTextIsCiphered()
{
    // 20 << 20 = 20,971,520 is passed to sampleMessage, large enough that the worker stays busy
    // across several 1 ms ticks.
    const QString text = tablebee::test::sampleMessage(20 << 20);

    Observed encrypted;
    observe(tablebee::encryptAESAsync(text, kPassPhrase), encrypted);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(encrypted.result->ok(), qPrintable(encrypted.result->error()));
    QVERIFY2(encrypted.ticksWhileWorking > 0, "the event loop did not turn while the text was enciphered");

    Observed decrypted;
    observe(tablebee::decryptAESAsync(**encrypted.result, kPassPhrase), decrypted);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(decrypted.result->ok(), qPrintable(decrypted.result->error()));
    QVERIFY2(decrypted.ticksWhileWorking > 0, "the event loop did not turn while the text was deciphered");
    // QVERIFY instead of QCOMPARE, because a failing QCOMPARE would print both texts at this size.
    QVERIFY(**decrypted.result == text);
}

void TestCipherAsync::concurrentCallsKeepTheirOwnResults()
{
    QList<QString> texts;
    QList<QFuture<Result<QString>>> jobs;
    // All eight encrypts are started before any is awaited, so they can overlap. The sizes run
    // from 5,000 to 40,000 and each text ends in its own index, so no two texts are equal.
    for (int i = 0; i < 8; ++i) {
        texts.append(tablebee::test::sampleMessage(5'000 * (i + 1)) + QString::number(i));
        jobs.append(tablebee::encryptAESAsync(texts.last(), kPassPhrase));
    }
    QList<QFuture<Result<QString>>> decryptions;
    for (auto &job : jobs) {
        QTRY_VERIFY(job.isFinished());
        QVERIFY2(job.result().ok(), qPrintable(job.result().error()));
        decryptions.append(tablebee::decryptAESAsync(*job.result(), kPassPhrase));
    }
    for (qsizetype i = 0; i < decryptions.size(); ++i) {
        QTRY_VERIFY(decryptions[i].isFinished());
        const Result<QString> plain = decryptions[i].result();
        QVERIFY2(plain.ok(), qPrintable(plain.error()));
        // Each decryption is checked against the text at the same index, so results swapped
        // between concurrent jobs show up as a mismatch.
        QVERIFY2(*plain == texts[i], qPrintable(u"job %1 got another job's text"_s.arg(i)));
    }
}

// QTEST_GUILESS_MAIN provides a QCoreApplication, which is enough for the event loops these tests
// spin.
QTEST_GUILESS_MAIN(TestCipherAsync)
#include "test_cipher_async.moc"

// Prints, from one run, the sync cipher's encipher and decipher rates beside crypto-js's (under
// Node, tests/interop/crypto_js_bench.js) and OpenSSL's raw AES-256-CBC, so the ratios compare
// figures taken on the same machine at the same time.
//
//   bench_cipher [--budget-ms N] [--without-crypto-js]
//
// N is the time budget of each measurement in milliseconds (default 1000).
//
// Rates are MB/s of plain text with MB = 10^6 bytes, as `openssl speed` counts. Every loop
// stops at a run count or its time budget, whichever comes first; crypto-js runs at least once
// per size, so its 20 MB figures take several seconds each.

#include "cipher/crypto_js_aes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <openssl/evp.h>

#include <cstdio>
#include <map>
#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using tablebee::CryptoJSAES;

namespace {

// The same ASCII text the Node script builds: order records with a Base64 photo, cut to size.
QString sampleText(qsizetype bytes)
{
    const QString record = u"{\"id\":1234,\"dish\":\"Pho bo\",\"qty\":2,\"photo\":\"iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAf"
                           u"FcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==\"},"_s;
    return record.repeated(bytes / record.size() + 1).first(bytes);
}

const QString kPassPhrase = u"bench-pass-phrase"_s;

struct Budget {
    qint64 milliseconds;
    int maxRuns;
};

// Runs `work` once untimed, then until the budget's run count or time is used up; MB/s of
// `bytes` per run.
template<typename Work>
double rate(qsizetype bytes, Budget budget, Work work)
{
    work();
    QElapsedTimer timer;
    timer.start();
    int runs = 0;
    do {
        work();
        ++runs;
    } while (runs < budget.maxRuns && timer.elapsed() < budget.milliseconds);
    return double(bytes) * runs / (double(timer.nsecsElapsed()) / 1e9) / 1e6;
}

struct Rates {
    double encrypt = 0;
    double decrypt = 0;
};

Rates measureOurs(qsizetype bytes, Budget budget)
{
    const QString text = sampleText(bytes);
    const auto cipherText = CryptoJSAES::encryptString(text, kPassPhrase);
    const auto plain = CryptoJSAES::decryptString(cipherText.ok() ? *cipherText : QString(), kPassPhrase);
    if (!plain.ok() || *plain != text) {
        std::fprintf(stderr, "round trip of %lld bytes failed\n", static_cast<long long>(bytes));
        return {};
    }
    Rates rates;
    rates.encrypt = rate(bytes, budget, [&] {
        if (!CryptoJSAES::encryptString(text, kPassPhrase).ok())
            std::fputs("encipherment failed\n", stderr);
    });
    rates.decrypt = rate(bytes, budget, [&] {
        if (!CryptoJSAES::decryptString(*cipherText, kPassPhrase).ok())
            std::fputs("decipherment failed\n", stderr);
    });
    return rates;
}

// crypto-js's rates by size, or nothing when Node or crypto-js is missing.
std::optional<std::map<qsizetype, Rates>> measureCryptoJs(const std::vector<qsizetype> &sizes, Budget budget)
{
    const QString node = QStandardPaths::findExecutable(u"node"_s);
    if (node.isEmpty()) {
        std::fputs("node is not installed: no crypto-js figures\n", stderr);
        return std::nullopt;
    }
    QStringList arguments{u"crypto_js_bench.js"_s, QString::number(budget.milliseconds), QString::number(budget.maxRuns)};
    for (const qsizetype size : sizes)
        arguments.append(QString::number(size));
    QProcess process;
    process.setWorkingDirectory(QStringLiteral(TABLEBEE_INTEROP_DIR));
    process.start(node, arguments);
    if (!process.waitForFinished(600'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "the crypto-js bench failed (run npm ci in tests/interop): %s\n",
                     process.readAllStandardError().constData());
        return std::nullopt;
    }
    std::map<qsizetype, Rates> result;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QJsonObject figures = QJsonDocument::fromJson(line).object();
        if (!figures.isEmpty())
            result[qsizetype(figures[u"bytes"_s].toDouble())] = {figures[u"encryptMBps"_s].toDouble(),
                                                               figures[u"decryptMBps"_s].toDouble()};
    }
    return result;
}

// AES-256-CBC alone through EVP, 1 MiB per call: the ceiling for the cipher step.
double measureEvp(Budget budget)
{
    const qsizetype bytes = 1 << 20;
    std::vector<unsigned char> in(bytes, 'a');
    std::vector<unsigned char> out(bytes + 16);
    unsigned char key[32] = {1};
    unsigned char iv[16] = {2};
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    EVP_CIPHER *cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    EVP_EncryptInit_ex2(context, cipher, key, iv, nullptr);
    const double mbps = rate(bytes, budget, [&] {
        int written = 0;
        EVP_EncryptUpdate(context, out.data(), &written, in.data(), int(bytes));
    });
    EVP_CIPHER_free(cipher);
    EVP_CIPHER_CTX_free(context);
    return mbps;
}

// `openssl speed -evp aes-256-cbc` on 1 MiB blocks for one second, or 0 when it cannot run.
double measureOpensslSpeed()
{
    QProcess process;
    process.start(u"openssl"_s,
                  {u"speed"_s, u"-evp"_s, u"aes-256-cbc"_s, u"-seconds"_s, u"1"_s, u"-bytes"_s, u"1048576"_s});
    if (!process.waitForFinished(60'000))
        return 0;
    // The last line reads "AES-256-CBC    914084.73k": thousands of bytes per second.
    static const QRegularExpression figure(u"^AES-256-CBC\\s+([0-9.]+)k\\s*$"_s, QRegularExpression::MultilineOption);
    const auto match = figure.match(QString::fromLatin1(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1000 : 0;
}

QString sizeName(qsizetype bytes)
{
    if (bytes >= 1 << 20)
        return u"%1 MiB"_s.arg(bytes >> 20);
    if (bytes >= 1 << 10)
        return u"%1 KiB"_s.arg(bytes >> 10);
    return u"%1 B"_s.arg(bytes);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qint64 budgetMs = 1000;
    const QStringList arguments = app.arguments();
    if (const qsizetype at = arguments.indexOf(u"--budget-ms"_s); at >= 0 && at + 1 < arguments.size())
        budgetMs = std::max<qint64>(1, arguments[at + 1].toLongLong());

    const std::vector<qsizetype> sizes{200, 10 << 10, 1 << 20, 20 << 20};
    const Budget ours{budgetMs, 100'000};
    const Budget theirs{budgetMs, 2'000};

    std::printf("OpenSSL AES-256-CBC, 1 MiB blocks: EVP loop %.0f MB/s, openssl speed %.0f MB/s\n",
                measureEvp(ours), measureOpensslSpeed());

    std::map<qsizetype, Rates> oursBySize;
    for (const qsizetype size : sizes)
        oursBySize[size] = measureOurs(size, ours);
    const auto cryptoJs = arguments.contains(u"--without-crypto-js"_s)
        ? std::nullopt
        : measureCryptoJs(sizes, theirs);

    std::printf("\n%-8s | %12s %12s | %12s %12s | %9s %9s\n", "text", "encipher", "decipher", "crypto-js enc",
                "crypto-js dec", "enc ratio", "dec ratio");
    for (const qsizetype size : sizes) {
        const Rates &o = oursBySize[size];
        std::printf("%-8s | %7.1f MB/s %7.1f MB/s", qPrintable(sizeName(size)), o.encrypt, o.decrypt);
        if (cryptoJs && cryptoJs->count(size)) {
            const Rates &c = cryptoJs->at(size);
            std::printf(" | %8.2f MB/s %8.2f MB/s | %8.0fx %8.0fx\n", c.encrypt, c.decrypt, o.encrypt / c.encrypt,
                        o.decrypt / c.decrypt);
        } else {
            std::printf(" | %13s %13s |\n", "-", "-");
        }
    }
    return 0;
}

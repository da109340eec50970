/*
 * Makes and checks PBKDF2-HMAC-SHA256 password hashes kept as self-describing "$"-separated text.
 * hash() draws a random salt, derive() runs OpenSSL and the result is joined into text. verify()
 * and isHashForm() both go through parse(), which refuses any text that is not exactly this shape.
 * ensureHashed() uses isHashForm() so that text already in hash form passes through unchanged.
 */
#include "password_hash.h"

#include <QByteArray>
#include <QList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace tablebee {
namespace {

const QString kPrefix = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// parse() caps the iteration count it accepts at this value, so verification cannot be made to run
// for an arbitrarily long time.
constexpr int kMaxIterations = 10'000'000; // refuses stored texts that would stall verification

QByteArray derive(const QByteArray &password, const QByteArray &salt, int iterations)
{
    // Returns an empty array when OpenSSL reports failure, and callers treat empty as failure. A
    // success always has kHashBytes bytes.
    QByteArray out(kHashBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), iterations,
                          EVP_sha256(), int(out.size()), reinterpret_cast<unsigned char *>(out.data()))
        != 1)
        return {};
    return out;
}

struct Parsed {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

bool parse(const QString &text, Parsed &out)
{
    // Needs exactly four parts: the prefix, the count, the salt and the hash. A "$" inside any
    // part changes the count and the text is refused.
    const QList<QStringView> parts = QStringView(text).split(u'$');
    if (parts.size() != 4 || parts[0] != kPrefix)
        return false;
    bool ok = false;
    out.iterations = parts[1].toInt(&ok);
    if (!ok || out.iterations < 1 || out.iterations > kMaxIterations)
        return false;
    // Strict Base64 decoding. Any bad character fails the decode rather than being skipped.
    auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    auto hash = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The salt may be of any non-empty length, but the stored hash must be exactly 32 bytes to
    // match what derive() produces.
    if (!salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != kHashBytes)
        return false;
    out.salt = salt.decoded;
    out.hash = hash.decoded;
    return true;
}

} // namespace

QString PasswordHash::hash(const QString &clear, int iterations)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // A fresh salt is drawn on every call, so hashing the same password twice gives different
    // texts.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), int(salt.size())) != 1)
        return {};
    const QByteArray derived = derive(clear.toUtf8(), salt, iterations);
    if (derived.isEmpty())
        return {};
    return kPrefix + u'$' + QString::number(iterations) + u'$' + QString::fromLatin1(salt.toBase64()) + u'$'
        + QString::fromLatin1(derived.toBase64());
}

bool PasswordHash::isHashForm(const QString &text)
{
    Parsed parsed;
    return parse(text, parsed);
}

bool PasswordHash::verify(const QString &clear, const QString &stored)
{
    Parsed parsed;
    if (!parse(stored, parsed))
        return false;
    const QByteArray derived = derive(clear.toUtf8(), parsed.salt, parsed.iterations);
    // The size check comes first because CRYPTO_memcmp compares a fixed length. A failed derive()
    // is empty and so never matches.
    return derived.size() == parsed.hash.size()
        && CRYPTO_memcmp(derived.constData(), parsed.hash.constData(), size_t(derived.size())) == 0;
}

QString PasswordHash::ensureHashed(const QString &text, int iterations)
{
    if (text.isEmpty() || isHashForm(text))
        return text;
    return hash(text, iterations);
}

} // namespace tablebee

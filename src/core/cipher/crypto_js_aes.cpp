#include "cipher/crypto_js_aes.h"

#include "util/logging.h"

#include <QtConcurrent/QtConcurrentRun>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace tablebee {
namespace {

constexpr char kMagic[] = "Salted__";
constexpr qsizetype kMagicSize = 8;
constexpr qsizetype kSaltSize = 8;
constexpr qsizetype kHeaderSize = kMagicSize + kSaltSize;
constexpr qsizetype kBlockSize = 16;
constexpr int kKeySize = 32;
constexpr int kIvSize = 16;

// Texts are ciphered and Base64-coded a slice at a time so that the cipher text never exists
// whole in memory and stays in cache between the two steps. A multiple of 48 bytes keeps every
// slice boundary on both a cipher block (16) and a Base64 group (3).
constexpr qsizetype kSliceBytes = 48 * 1024;
constexpr qsizetype kSliceChars = kSliceBytes / 3 * 4;

// A large buffer is fresh memory from the kernel, and faulting it in 4 KiB at a time costs more
// than ciphering it (on a virtual machine, about 3 ms per MB). Asking for huge pages before the
// first write cuts the faults 512-fold; where the kernel has them switched off it ignores the
// advice. Only the 2 MiB-aligned inside of the buffer is advised, so nothing else shares a page.
void adviseHugePages([[maybe_unused]] void *data, [[maybe_unused]] qsizetype bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHugePage = 2 << 20;
    if (bytes < qsizetype(4 * kHugePage))
        return;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + std::uintptr_t(bytes)) & ~(kHugePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

// --- Base64, straight between bytes and the UTF-16 of a QString -------------------------------

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Both characters for each 12-bit value, so that a 3-byte group costs two look-ups.
struct CharPair {
    char16_t c[2];
};
constexpr auto kEncodePairs = [] {
    std::array<CharPair, 4096> table{};
    for (int v = 0; v < 4096; ++v)
        table[v] = {{char16_t(kAlphabet[v >> 6]), char16_t(kAlphabet[v & 63])}};
    return table;
}();

// Each character's six bits already shifted into place for its position in a group, so that a
// group decodes with four look-ups and three ORs; anything outside the alphabet sets high bits.
constexpr std::uint32_t kInvalid = 0xFF000000u;
constexpr auto kDecodeTables = [] {
    std::array<std::array<std::uint32_t, 256>, 4> tables{};
    for (auto &table : tables)
        table.fill(kInvalid);
    for (std::uint32_t v = 0; v < 64; ++v) {
        const auto c = static_cast<unsigned char>(kAlphabet[v]);
        tables[0][c] = v << 18;
        tables[1][c] = v << 12;
        tables[2][c] = v << 6;
        tables[3][c] = v;
    }
    return tables;
}();

char16_t *encodeBase64(const unsigned char *in, qsizetype size, char16_t *out)
{
    qsizetype i = 0;
    for (; i + 3 <= size; i += 3, out += 4) {
        const std::uint32_t v = std::uint32_t(in[i]) << 16 | std::uint32_t(in[i + 1]) << 8 | in[i + 2];
        std::memcpy(out, &kEncodePairs[v >> 12], sizeof(CharPair));
        std::memcpy(out + 2, &kEncodePairs[v & 0xFFF], sizeof(CharPair));
    }
    if (const qsizetype rest = size - i; rest > 0) {
        const std::uint32_t v = std::uint32_t(in[i]) << 16 | (rest == 2 ? std::uint32_t(in[i + 1]) << 8 : 0);
        *out++ = char16_t(kAlphabet[v >> 18]);
        *out++ = char16_t(kAlphabet[(v >> 12) & 63]);
        *out++ = rest == 2 ? char16_t(kAlphabet[(v >> 6) & 63]) : u'=';
        *out++ = u'=';
    }
    return out;
}

std::uint32_t decodeChar(int position, char16_t c)
{
    return c > 0xFF ? kInvalid : kDecodeTables[position][c];
}

// Decodes `chars` characters (a multiple of four) into `out`; only the last slice of a text,
// `final`, may end in padding. Returns the number of bytes written, or -1 at a character outside
// the alphabet or misplaced padding. The unused low bits of a padded group are not checked.
qsizetype decodeBase64(const char16_t *in, qsizetype chars, bool final, unsigned char *out)
{
    const bool padded = final && chars > 0 && in[chars - 1] == u'=';
    const qsizetype groups = chars / 4 - (padded ? 1 : 0);
    std::uint32_t bad = 0;
    for (qsizetype g = 0; g < groups; ++g, in += 4, out += 3) {
        const std::uint32_t v = kDecodeTables[0][in[0] & 0xFF] | kDecodeTables[1][in[1] & 0xFF]
            | kDecodeTables[2][in[2] & 0xFF] | kDecodeTables[3][in[3] & 0xFF];
        bad |= (v & kInvalid) | ((in[0] | in[1] | in[2] | in[3]) & 0xFF00);
        out[0] = static_cast<unsigned char>(v >> 16);
        out[1] = static_cast<unsigned char>(v >> 8);
        out[2] = static_cast<unsigned char>(v);
    }
    if (bad != 0)
        return -1;
    qsizetype written = groups * 3;
    if (padded) {
        // "xx==" carries one byte, "xxx=" two; a third '=' fails as a character outside the alphabet.
        const bool oneByte = in[2] == u'=';
        const std::uint32_t v = decodeChar(0, in[0]) | decodeChar(1, in[1]) | (oneByte ? 0 : decodeChar(2, in[2]));
        if (v & kInvalid)
            return -1;
        out[0] = static_cast<unsigned char>(v >> 16);
        if (!oneByte)
            out[1] = static_cast<unsigned char>(v >> 8);
        written += oneByte ? 1 : 2;
    }
    return written;
}

// --- Strict UTF-8, straight between the UTF-16 of a QString and bytes -------------------------
// Qt's converters are strict too but several times slower, and sync texts run to tens of MB.

bool allAscii(const char16_t *s)
{
    std::uint64_t w[4];
    std::memcpy(w, s, sizeof w);
    return ((w[0] | w[1] | w[2] | w[3]) & 0xFF80FF80FF80FF80u) == 0;
}

bool allAscii(const unsigned char *b)
{
    std::uint64_t w[2];
    std::memcpy(w, b, sizeof w);
    return ((w[0] | w[1]) & 0x8080808080808080u) == 0;
}

// The UTF-8 size of a text whose surrogates are paired (a pair counts 3 + 3 - 2 = 4 bytes).
// An unpaired surrogate miscounts, but writeUtf8 stops at it before writing its bytes.
qsizetype utf8Size(const char16_t *s, qsizetype size)
{
    qsizetype extra = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = s[i];
        extra += qsizetype(u >= 0x80) + qsizetype(u >= 0x800) - qsizetype((u & 0xF800) == 0xD800);
    }
    return size + extra;
}

// Writes the UTF-8 of s[0, size) and returns its end, or nullptr at an unpaired surrogate.
char *writeUtf8(const char16_t *s, qsizetype size, char *out)
{
    qsizetype i = 0;
    const auto encodeOne = [&]() -> bool {
        const char16_t u = s[i++];
        if (u < 0x80) {
            *out++ = char(u);
        } else if (u < 0x800) {
            *out++ = char(0xC0 | (u >> 6));
            *out++ = char(0x80 | (u & 0x3F));
        } else if ((u & 0xF800) != 0xD800) {
            *out++ = char(0xE0 | (u >> 12));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
            *out++ = char(0x80 | (u & 0x3F));
        } else {
            if (u >= 0xDC00 || i == size || (s[i] & 0xFC00) != 0xDC00)
                return false;
            const char32_t cp = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(s[i++]) - 0xDC00);
            *out++ = char(0xF0 | (cp >> 18));
            *out++ = char(0x80 | ((cp >> 12) & 0x3F));
            *out++ = char(0x80 | ((cp >> 6) & 0x3F));
            *out++ = char(0x80 | (cp & 0x3F));
        }
        return true;
    };
    while (size - i >= 16) {
        if (allAscii(s + i)) {
            for (int k = 0; k < 16; ++k)
                out[k] = char(s[i + k]);
            out += 16;
            i += 16;
            continue;
        }
        // A pair that straddles the end of the run is taken whole, so i may pass `stop` by one.
        for (const qsizetype stop = i + 16; i < stop;) {
            if (!encodeOne())
                return nullptr;
        }
    }
    while (i < size) {
        if (!encodeOne())
            return nullptr;
    }
    return out;
}

// Fails at an unpaired surrogate, which has no UTF-8 form.
bool toUtf8(QStringView text, QByteArray &bytes)
{
    const auto *s = reinterpret_cast<const char16_t *>(text.utf16());
    bytes = QByteArray(utf8Size(s, text.size()), Qt::Uninitialized);
    adviseHugePages(bytes.data(), bytes.size());
    return writeUtf8(s, text.size(), bytes.data()) != nullptr;
}

// The UTF-16 size of valid UTF-8: one unit per lead byte, two for a four-byte sequence. Invalid
// input may miscount, but writeUtf16 writes units only for sequences it has checked, each
// counted exactly here, so it never writes past this size.
qsizetype utf16Size(const unsigned char *b, qsizetype size)
{
    qsizetype units = 0;
    for (qsizetype i = 0; i < size; ++i)
        units += qsizetype((b[i] & 0xC0) != 0x80) + qsizetype(b[i] >= 0xF0);
    return units;
}

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Writes the UTF-16 of b[0, size) and returns its end, or nullptr unless the bytes are
// well-formed UTF-8: no overlong forms, no encoded surrogates, nothing above U+10FFFF, no stray
// or missing continuation bytes.
char16_t *writeUtf16(const unsigned char *b, qsizetype size, char16_t *out)
{
    qsizetype i = 0;
    while (i < size) {
        if (size - i >= 16 && allAscii(b + i)) {
            for (int k = 0; k < 16; ++k)
                out[k] = b[i + k];
            out += 16;
            i += 16;
            continue;
        }
        const unsigned char c = b[i];
        if (c < 0x80) {
            *out++ = c;
            ++i;
        } else if (c >= 0xC2 && c <= 0xDF) {
            if (size - i < 2 || !isContinuation(b[i + 1]))
                return nullptr;
            *out++ = char16_t((c & 0x1F) << 6 | (b[i + 1] & 0x3F));
            i += 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            if (size - i < 3)
                return nullptr;
            const unsigned char c1 = b[i + 1];
            // E0 would be overlong below A0; ED would encode a surrogate from A0 on.
            const unsigned char lo = c == 0xE0 ? 0xA0 : 0x80;
            const unsigned char hi = c == 0xED ? 0x9F : 0xBF;
            if (c1 < lo || c1 > hi || !isContinuation(b[i + 2]))
                return nullptr;
            *out++ = char16_t((c & 0x0F) << 12 | (c1 & 0x3F) << 6 | (b[i + 2] & 0x3F));
            i += 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            if (size - i < 4)
                return nullptr;
            const unsigned char c1 = b[i + 1];
            // F0 would be overlong below 90; F4 would pass U+10FFFF from 90 on.
            const unsigned char lo = c == 0xF0 ? 0x90 : 0x80;
            const unsigned char hi = c == 0xF4 ? 0x8F : 0xBF;
            if (c1 < lo || c1 > hi || !isContinuation(b[i + 2]) || !isContinuation(b[i + 3]))
                return nullptr;
            const char32_t cp = char32_t(c & 0x07) << 18 | char32_t(c1 & 0x3F) << 12
                | char32_t(b[i + 2] & 0x3F) << 6 | char32_t(b[i + 3] & 0x3F);
            *out++ = char16_t(0xD800 + ((cp - 0x10000) >> 10));
            *out++ = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
            i += 4;
        } else {
            return nullptr; // a continuation byte without a lead, C0/C1 (always overlong), or F5-FF
        }
    }
    return out;
}

// --- The cipher ----------------------------------------------------------------------------------

// Fetched once and kept for the life of the process: an implicit fetch on every call costs more
// than ciphering a short message. Both objects are immutable and safe to share between threads.
const EVP_CIPHER *aes256Cbc()
{
    static EVP_CIPHER *const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    return cipher;
}

const EVP_MD *md5()
{
    static EVP_MD *const md = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return md;
}

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// Key and IV leave no copy behind on the stack.
struct KeyAndIv {
    unsigned char key[kKeySize];
    unsigned char iv[kIvSize];
    ~KeyAndIv() { OPENSSL_cleanse(this, sizeof *this); }
};

// A context keyed from the pass phrase and salt, with OpenSSL's padding turned off: padding is
// added and checked here, where every pad byte is looked at. Null when OpenSSL fails.
CipherContext startCipher(const QByteArray &passPhrase, const unsigned char *salt, bool encrypt)
{
    if (!aes256Cbc() || !md5())
        return {};
    KeyAndIv keyAndIv;
    // The derivation takes a null pass phrase to mean "tell me the key size", so an empty one
    // must still point somewhere.
    const auto *phrase = reinterpret_cast<const unsigned char *>(passPhrase.isEmpty() ? "" : passPhrase.constData());
    if (EVP_BytesToKey(aes256Cbc(), md5(), salt, phrase, int(passPhrase.size()), 1, keyAndIv.key, keyAndIv.iv) != kKeySize)
        return {};
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context
        || EVP_CipherInit_ex2(context.get(), aes256Cbc(), keyAndIv.key, keyAndIv.iv, encrypt ? 1 : 0, nullptr) != 1
        || EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1)
        return {};
    return context;
}

// Ciphers whole blocks; with padding off, OpenSSL writes exactly as many bytes as it reads.
bool cipherBlocks(EVP_CIPHER_CTX *context, const unsigned char *in, qsizetype size, unsigned char *out)
{
    int written = 0;
    return EVP_CipherUpdate(context, out, &written, in, int(size)) == 1 && written == size;
}

Error encipherFailed(const char *reason)
{
    qCWarning(lcCipher, "encipherment failed: %s", reason);
    return fail(QString::fromLatin1(reason));
}

Error refuse(const char *reason)
{
    qCWarning(lcCipher, "decipherment refused: %s", reason);
    return fail(QString::fromLatin1(reason));
}

} // namespace

Result<QString> CryptoJSAES::encryptString(const QString &plain, const QString &passPhrase)
{
    QByteArray phrase;
    if (!toUtf8(passPhrase, phrase))
        return encipherFailed(kPassPhraseNotUnicode);
    QByteArray bytes;
    if (!toUtf8(plain, bytes))
        return encipherFailed("text holds an unpaired surrogate");

    // The slice first holds the header, then cipher text up to its end; each full slice is
    // Base64-coded straight into the result.
    unsigned char slice[kSliceBytes];
    std::memcpy(slice, kMagic, kMagicSize);
    unsigned char *const salt = slice + kMagicSize;
    if (RAND_bytes(salt, int(kSaltSize)) != 1)
        return encipherFailed("random source failed");
    const CipherContext context = startCipher(phrase, salt, true);
    if (!context)
        return encipherFailed("cipher setup failed");

    const qsizetype plainSize = bytes.size();
    const qsizetype rawSize = kHeaderSize + (plainSize / kBlockSize + 1) * kBlockSize;
    QString result((rawSize + 2) / 3 * 4, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    adviseHugePages(out, result.size() * qsizetype(sizeof(char16_t)));

    const auto *in = reinterpret_cast<const unsigned char *>(bytes.constData());
    qsizetype fill = kHeaderSize;
    for (qsizetype whole = plainSize - plainSize % kBlockSize; whole > 0;) {
        if (fill == kSliceBytes) {
            out = encodeBase64(slice, fill, out);
            fill = 0;
        }
        const qsizetype n = std::min(whole, kSliceBytes - fill);
        if (!cipherBlocks(context.get(), in, n, slice + fill))
            return encipherFailed("cipher failed");
        in += n;
        whole -= n;
        fill += n;
    }
    if (fill == kSliceBytes) {
        out = encodeBase64(slice, fill, out);
        fill = 0;
    }
    // PKCS#7: the last block is the tail of the text padded with copies of the pad length, or a
    // whole block of 16s when the text ends on a block boundary.
    unsigned char last[kBlockSize];
    const qsizetype tail = plainSize % kBlockSize;
    std::memcpy(last, in, size_t(tail));
    std::memset(last + tail, int(kBlockSize - tail), size_t(kBlockSize - tail));
    if (!cipherBlocks(context.get(), last, kBlockSize, slice + fill))
        return encipherFailed("cipher failed");
    out = encodeBase64(slice, fill + kBlockSize, out);
    Q_ASSERT(out == reinterpret_cast<const char16_t *>(result.constData()) + result.size());
    return result;
}

Result<QString> CryptoJSAES::decryptString(const QString &cipherText, const QString &passPhrase)
{
    const auto *text = reinterpret_cast<const char16_t *>(cipherText.utf16());
    const qsizetype chars = cipherText.size();
    if (chars % 4 != 0)
        return refuse(kNotBase64);
    const qsizetype padChars = chars == 0 || text[chars - 1] != u'=' ? 0 : text[chars - 2] == u'=' ? 2 : 1;
    const qsizetype rawSize = chars / 4 * 3 - padChars;

    // The first slice carries the header, so everything up to the block check is settled by it.
    unsigned char slice[kSliceBytes];
    const qsizetype firstChars = std::min(chars, kSliceChars);
    qsizetype got = decodeBase64(text, firstChars, firstChars == chars, slice);
    if (got < 0)
        return refuse(kNotBase64);
    if (got < kHeaderSize)
        return refuse(kTooShort);
    if (std::memcmp(slice, kMagic, kMagicSize) != 0)
        return refuse(kNoSaltPrefix);
    const qsizetype cipherSize = rawSize - kHeaderSize;
    if (cipherSize == 0 || cipherSize % kBlockSize != 0)
        return refuse(kPartialBlocks);

    QByteArray phrase;
    if (!toUtf8(passPhrase, phrase))
        return refuse(kPassPhraseNotUnicode);
    const CipherContext context = startCipher(phrase, slice + kMagicSize, false);
    if (!context)
        return refuse("cipher setup failed");

    // Slices after the first start on a 48-byte boundary of the decoded bytes, and the header
    // is 16, so every slice holds whole blocks.
    QByteArray bytes(cipherSize, Qt::Uninitialized);
    auto *const begin = reinterpret_cast<unsigned char *>(bytes.data());
    adviseHugePages(begin, cipherSize);
    unsigned char *out = begin;
    if (!cipherBlocks(context.get(), slice + kHeaderSize, got - kHeaderSize, out))
        return refuse("cipher failed");
    out += got - kHeaderSize;
    for (qsizetype at = firstChars; at < chars; at += kSliceChars) {
        const qsizetype n = std::min(kSliceChars, chars - at);
        got = decodeBase64(text + at, n, at + n == chars, slice);
        if (got < 0)
            return refuse(kNotBase64);
        if (!cipherBlocks(context.get(), slice, got, out))
            return refuse("cipher failed");
        out += got;
    }
    Q_ASSERT(out == begin + cipherSize);

    const unsigned pad = out[-1];
    if (pad == 0 || pad > kBlockSize)
        return refuse(kBadPadding);
    for (unsigned k = 2; k <= pad; ++k) {
        if (out[-qsizetype(k)] != pad)
            return refuse(kBadPadding);
    }

    const qsizetype plainSize = cipherSize - pad;
    if (plainSize == 0)
        return QString();
    QString result(utf16Size(begin, plainSize), Qt::Uninitialized);
    adviseHugePages(result.data(), result.size() * qsizetype(sizeof(char16_t)));
    const char16_t *end = writeUtf16(begin, plainSize, reinterpret_cast<char16_t *>(result.data()));
    if (!end)
        return refuse(kNotUtf8);
    Q_ASSERT(end == reinterpret_cast<const char16_t *>(result.constData()) + result.size());
    return result;
}

QFuture<Result<QString>> encryptAESAsync(const QString &plain, const QString &passPhrase)
{
    return QtConcurrent::run([plain, passPhrase] { return CryptoJSAES::encryptString(plain, passPhrase); });
}

QFuture<Result<QString>> decryptAESAsync(const QString &cipherText, const QString &passPhrase)
{
    return QtConcurrent::run([cipherText, passPhrase] { return CryptoJSAES::decryptString(cipherText, passPhrase); });
}

} // namespace tablebee

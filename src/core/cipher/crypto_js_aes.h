#pragma once

#include "util/result.h"

#include <QFuture>
#include <QString>

namespace tablebee {

/// The cipher every sync message travels in. Its texts are the ones the crypto-js library makes
/// and reads in its pass-phrase mode, and `openssl enc -aes-256-cbc -md md5 -a -A` as well:
///
///   Base64( "Salted__" | salt (8 random bytes) | AES-256-CBC(UTF-8 text, PKCS#7 padding) )
///
/// Key (32 bytes) and IV (16 bytes) come from the UTF-8 pass phrase and the salt by the classic
/// OpenSSL derivation with MD5 and one round. The Base64 is the standard alphabet, padded, on
/// one line.
///
/// Both functions are synchronous, keep no state between calls and may run on any number of
/// threads at once. A large text takes milliseconds, so the UI thread uses encryptAESAsync and
/// decryptAESAsync instead.
class CryptoJSAES {
public:
    // Why decryptString refused a text: the error of a refusal is exactly one of these, and so
    // is the one warning it logs in tablebee.cipher ("decipherment refused: <reason>").
    static constexpr char kNotBase64[] = "not Base64";
    static constexpr char kTooShort[] = "shorter than 16 bytes";
    static constexpr char kNoSaltPrefix[] = "no \"Salted__\" prefix";
    static constexpr char kPartialBlocks[] = "cipher text is not a whole non-zero number of blocks";
    static constexpr char kBadPadding[] = "bad padding";
    static constexpr char kNotUtf8[] = "plain text is not valid UTF-8";
    // Either side fails with this when the pass phrase holds an unpaired surrogate.
    static constexpr char kPassPhraseNotUnicode[] = "pass phrase is not valid Unicode";

    /// Enciphers `plain` under a fresh salt. Fails only when the random source or the cipher
    /// fails, or when a text holds an unpaired surrogate and so has no UTF-8 form; nothing is
    /// logged about the text or the pass phrase, only the reason.
    [[nodiscard]] static Result<QString> encryptString(const QString &plain, const QString &passPhrase);

    /// The length of the text encryptString makes of a plain text of `plainUtf8Bytes` bytes in
    /// UTF-8, known without enciphering it.
    [[nodiscard]] static constexpr qsizetype cipherTextLength(qsizetype plainUtf8Bytes)
    {
        const qsizetype raw = 16 + (plainUtf8Bytes / 16 + 1) * 16; // header, then padded blocks
        return (raw + 2) / 3 * 4;
    }

    /// Deciphers what encryptString (or a peer) produced. A refusal gives the first reason met,
    /// in the order of the constants above, except that a stray character found beyond the first
    /// 64 KiB of Base64 is reported after the size checks. A wrong pass phrase nearly always
    /// shows as kBadPadding, rarely as kNotUtf8.
    [[nodiscard]] static Result<QString> decryptString(const QString &cipherText, const QString &passPhrase);
};

/// Runs CryptoJSAES::encryptString on the global thread pool and returns at once. The worker
/// holds its own copies of both texts (implicitly shared, so handing over a photo-laden text
/// costs the caller no copy, and a later change on the caller's side detaches rather than races).
/// Continue with `.then(context, ...)` or `co_await` to get the result on the caller's thread;
/// concurrent calls are independent and finish in any order.
[[nodiscard]] QFuture<Result<QString>> encryptAESAsync(const QString &plain, const QString &passPhrase);

/// Runs CryptoJSAES::decryptString on the global thread pool, as encryptAESAsync does.
[[nodiscard]] QFuture<Result<QString>> decryptAESAsync(const QString &cipherText, const QString &passPhrase);

} // namespace tablebee

#pragma once

// Seals arbitrary bytes in the layout sync messages travel in — "Salted__" | salt | AES-256-CBC
// with the MD5 key derivation — using OpenSSL directly rather than CryptoJSAES, so that tests
// can hand the receiver what CryptoJSAES would never produce: plain texts that are not UTF-8,
// blocks without padding, a chosen salt. A fixed salt makes every sealed text the same on
// every run, which keeps table rows and fuzzer inputs reproducible.

#include <QByteArray>

#include <openssl/evp.h>

#include <memory>

namespace tablebee::testing {

/// The raw sealed bytes (not yet Base64). `pad` false enciphers `plain` as it is, which must
/// then be a whole number of 16-byte blocks. An empty result means OpenSSL refused.
inline QByteArray sealRaw(const QByteArray &plain, const QByteArray &passPhrase, bool pad = true,
                          const QByteArray &salt = QByteArrayLiteral("tb-salt!"))
{
    unsigned char key[32];
    unsigned char iv[16];
    if (salt.size() != 8 ||
        EVP_BytesToKey(EVP_aes_256_cbc(), EVP_md5(), reinterpret_cast<const unsigned char *>(salt.constData()),
                       reinterpret_cast<const unsigned char *>(passPhrase.constData()), int(passPhrase.size()), 1, key,
                       iv) != 32)
        return {};
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key, iv) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), pad ? 1 : 0) != 1)
        return {};
    QByteArray out = QByteArrayLiteral("Salted__") + salt;
    const qsizetype header = out.size();
    out.resize(header + plain.size() + 16);
    auto *dest = reinterpret_cast<unsigned char *>(out.data()) + header;
    int written = 0;
    int last = 0;
    if (EVP_EncryptUpdate(ctx.get(), dest, &written, reinterpret_cast<const unsigned char *>(plain.constData()),
                          int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), dest + written, &last) != 1)
        return {};
    out.resize(header + written + last);
    return out;
}

/// The Base64 text a peer would send for `plain`.
inline QByteArray seal(const QByteArray &plain, const QByteArray &passPhrase = QByteArrayLiteral("Wexo"))
{
    return sealRaw(plain, passPhrase).toBase64();
}

} // namespace tablebee::testing

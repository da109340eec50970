#pragma once

#include <QString>

namespace tablebee {

/// Salted, slow password hashes in the text form
///   pbkdf2-sha256$<iterations>$<salt, Base64>$<hash, Base64>
/// The form describes itself, so verification needs nothing but the stored text; the same
/// text travels between devices, so a clear password is never sent.
class PasswordHash {
public:
    /// About 50 ms on the reference machine (see the database benchmark).
    static constexpr int kDefaultIterations = 220000;

    /// A new hash of `clear` with a fresh random salt. Empty on an OpenSSL failure.
    [[nodiscard]] static QString hash(const QString &clear, int iterations = kDefaultIterations);
    /// True when `text` is a well-formed hash text of this form.
    [[nodiscard]] static bool isHashForm(const QString &text);
    /// Constant-time comparison of `clear` against the stored hash text; false for any
    /// malformed stored text.
    [[nodiscard]] static bool verify(const QString &clear, const QString &stored);
    /// `text` itself when it is already a hash text, else its hash. Empty stays empty.
    [[nodiscard]] static QString ensureHashed(const QString &text, int iterations = kDefaultIterations);
};

} // namespace tablebee

#pragma once

#include "util/result.h"

#include <QString>

namespace tablebee {

/// The program settings of one device, read once at start from a JSON file. Every member
/// has a default; a missing file is written with the defaults so that it can be edited.
/// The file holds secrets (application secret, pass phrase): it is created readable by
/// its owner only, and no member is ever logged.
struct ProgramSettings {
    QString hiveAppKey = QStringLiteral("4c6f7265-6d20-4970-7375-6d2064616e63");
    QString hiveAppSecret = QStringLiteral("tb7f3k9q2m8x4");
    QString roomApiBaseUrl = QStringLiteral("https://localhost:8443/api/");
    QString signalingHost = QStringLiteral("localhost");
    /// Scheme and port of the signalling server's URL; a restaurant running its own server on
    /// its local network changes them (for example "http" and 8080).
    QString signalingScheme = QStringLiteral("https");
    int signalingPort = 443;
    /// A PEM file of extra trusted certificate authorities, for a privately certified server.
    /// Certificates are always verified; this only adds trust anchors.
    QString caFile;
    QString stunUrl = QStringLiteral("stun:localhost:3478");
    QString sdkFamily = QStringLiteral("desktop");
    QString syncPassPhrase = QStringLiteral("Wexo");
    QString initialAdminPassword = QStringLiteral("804927");
    QString publicIpJsonUrl = QStringLiteral("https://localhost:8443/ip?format=json");
    QString publicIpTextUrl = QStringLiteral("https://localhost:8443/ip");
    /// Where "Send Feedback" on the About screen addresses its e-mail; empty: the screen shows
    /// no mail program could take it.
    QString supportEmail = QStringLiteral("support@tablebee.example");
    /// The page "Rate This App" on the About screen opens (an absolute URL); empty: none, and
    /// the screen says it could not be opened.
    QString ratingUrl;
    /// The largest message the signalling server relays, in bytes: its `limits.maxMessageBytes`
    /// (this is the server's default). Messages over it are refused before they are sent.
    qint64 maxMessageBytes = 128 * 1024 * 1024;

    /// Reads `path`. A missing file is created with the defaults. A member of the wrong
    /// type keeps its default (logged); a file that is not a JSON object keeps every
    /// default and is left untouched (the result says why, for the log).
    struct Loaded;
    [[nodiscard]] static Loaded load(const QString &path);
    [[nodiscard]] static Result<ProgramSettings> fromJsonText(const QByteArray &text, QStringList *warnings = nullptr);
    [[nodiscard]] QByteArray toJsonText() const;
    /// Writes the whole file to `path` at once, readable by its owner only; "" when written,
    /// else why not (for the user and the log: the path, never a member).
    [[nodiscard]] QString save(const QString &path) const;
    /// Whether the sync pass phrase is still the one every copy of the program carries.
    [[nodiscard]] bool usesBuiltInPassPhrase() const { return syncPassPhrase == ProgramSettings().syncPassPhrase; }
};

struct ProgramSettings::Loaded {
    ProgramSettings settings;
    /// Empty when the file was read or created; else why the defaults are in use.
    QString problem;
};

} // namespace tablebee

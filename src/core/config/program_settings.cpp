/*
 * Reads and writes the device's settings file as one JSON object. Each key is tied to a member
 * through the tables below, so reading and writing walk the same keys. load is the entry point: it
 * creates a missing file from the defaults, or it parses an existing file with fromJsonText, which
 * falls back to the default one member at a time. save writes toJsonText's output through a save
 * file.
 */
#include "program_settings.h"

#include "util/json.h"
#include "util/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace tablebee {

namespace {
// A text setting: its JSON key and the member it fills, reached through the pointer to member.
struct Member {
    const char *key;
    QString ProgramSettings::*field;
};

// Key order of the file as written.
const Member kMembers[] = {
    {"hiveAppKey", &ProgramSettings::hiveAppKey},
    {"hiveAppSecret", &ProgramSettings::hiveAppSecret},
    {"roomApiBaseUrl", &ProgramSettings::roomApiBaseUrl},
    {"signalingHost", &ProgramSettings::signalingHost},
    {"signalingScheme", &ProgramSettings::signalingScheme},
    {"caFile", &ProgramSettings::caFile},
    {"stunUrl", &ProgramSettings::stunUrl},
    {"sdkFamily", &ProgramSettings::sdkFamily},
    {"syncPassPhrase", &ProgramSettings::syncPassPhrase},
    {"initialAdminPassword", &ProgramSettings::initialAdminPassword},
    {"publicIpJsonUrl", &ProgramSettings::publicIpJsonUrl},
    {"publicIpTextUrl", &ProgramSettings::publicIpTextUrl},
    {"supportEmail", &ProgramSettings::supportEmail},
    {"ratingUrl", &ProgramSettings::ratingUrl},
};
// The same pairing for whole-number settings, which are range-checked as ports when they are read.
struct IntMember {
    const char *key;
    int ProgramSettings::*field;
};

// Whole-number members, written after the text members.
const IntMember kIntMembers[] = {
    {"signalingPort", &ProgramSettings::signalingPort},
};
} // namespace

Result<ProgramSettings> ProgramSettings::fromJsonText(const QByteArray &text, QStringList *warnings)
{
    // The parse runs without exceptions, so text that is not JSON comes back as a discarded value
    // and is refused just below.
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return fail(QStringLiteral("the settings file is not a JSON object"));
    ProgramSettings s;
    for (const auto &m : kMembers) {
        auto it = json.find(m.key);
        // A missing key and a null value both keep the default. Keys that appear in neither table
        // are ignored.
        if (it == json.end() || it->is_null())
            continue;
        if (!it->is_string()) {
            if (warnings)
                warnings->append(QStringLiteral("setting \"%1\" is not text; the default is used")
                                     .arg(QLatin1String(m.key)));
            continue;
        }
        s.*(m.field) = fromStd(it->get_ref<const std::string &>());
    }
    for (const auto &m : kIntMembers) {
        auto it = json.find(m.key);
        if (it == json.end() || it->is_null())
            continue;
        // 70000, -1 or 443.5 is refused with a warning and the port stays at its default. The
        // range check also lets the conversion to int below keep the value whole.
        if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 65535) {
            if (warnings)
                warnings->append(QStringLiteral("setting \"%1\" is not a port number; the default is used")
                                     .arg(QLatin1String(m.key)));
            continue;
        }
        s.*(m.field) = it->get<int>();
    }
    // A value of the wrong kind or outside the range keeps the default with a warning. 512 and
    // 4096.0 are both refused; 1024 and 2147483648 themselves are accepted.
    if (auto it = json.find("maxMessageBytes"); it != json.end() && !it->is_null()) {
        // The server takes no limit below 1 KiB; above 2 GiB a text no longer fits one message.
        if (!it->is_number_integer() || it->get<long long>() < 1024 || it->get<long long>() > (1ll << 31)) {
            if (warnings)
                warnings->append(QStringLiteral("setting \"maxMessageBytes\" is not a size from 1024 to 2147483648 "
                                                "bytes; the default is used"));
        } else {
            s.maxMessageBytes = it->get<qint64>();
        }
    }
    return s;
}

QByteArray ProgramSettings::toJsonText() const
{
    // Every member is written, defaults included, so the file always shows the full set of keys.
    Json json = Json::object();
    for (const auto &m : kMembers)
        json[m.key] = toStd(this->*(m.field));
    for (const auto &m : kIntMembers)
        json[m.key] = this->*(m.field);
    json["maxMessageBytes"] = maxMessageBytes;
    // Two-space indentation and a final newline keep the file easy to edit by hand.
    return QByteArray::fromStdString(json.dump(2)) + '\n';
}

QString ProgramSettings::save(const QString &path) const
{
    // The result of creating the folder is not checked here; a folder that cannot be made shows up
    // as the open failure below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The save file writes to a temporary file and replaces path only on commit, so a failed write
    // leaves any earlier file as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write the settings file %1").arg(path);
    // Owner-only permissions are applied to the file that commit puts in place.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out.write(toJsonText());
    if (!out.commit())
        return QStringLiteral("cannot write the settings file %1").arg(path);
    return {};
}

ProgramSettings::Loaded ProgramSettings::load(const QString &path)
{
    QFile file(path);
    // A missing file is written with the defaults. The defaults are in use whether or not that
    // write succeeds; the result only reports the failure.
    if (!file.exists()) {
        ProgramSettings defaults;
        if (defaults.save(path).isEmpty())
            return {defaults, {}};
        return {defaults, QStringLiteral("cannot create the settings file %1; defaults in use").arg(path)};
    }
    // A read failure gives a default-constructed ProgramSettings, as a parse failure below does.
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("cannot read the settings file %1; defaults in use").arg(path)};
    QStringList warnings;
    auto parsed = fromJsonText(file.readAll(), &warnings);
    // Warnings come only from a file that parsed as an object. Each one is logged separately and
    // names just a key, never its value.
    for (const auto &w : warnings)
        qCWarning(lcConfig).noquote() << w;
    // A file that is not an object is not overwritten, so a hand edit with a typo can still be
    // repaired.
    if (!parsed)
        return {{}, QStringLiteral("%1 (%2); defaults in use, the file was left unchanged").arg(parsed.error(), path)};
    return {*parsed, {}};
}

} // namespace tablebee

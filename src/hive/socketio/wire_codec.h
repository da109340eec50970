#pragma once

// Engine.IO revision 3 and Socket.IO (protocol 4) packets as the client speaks them: text
// packets only, the default namespace, no acknowledgements of our own.

#include "util/json.h"

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace tablebee::hive::wire {

enum class EioType : char {
    Open = '0',
    Close = '1',
    Ping = '2',
    Pong = '3',
    Message = '4',
    Upgrade = '5',
    Noop = '6',
};

struct EioPacket {
    EioType type = EioType::Noop;
    QString data;
};

[[nodiscard]] QString encodeEio(EioType type, const QString &data = {});
/// None for an empty packet or an unknown type digit.
[[nodiscard]] std::optional<EioPacket> decodeEio(const QString &packet);

/// A polling payload: each packet preceded by its length in UTF-16 code units and ":".
[[nodiscard]] QString encodePayload(const std::vector<QString> &packets);
/// None when a length is missing, malformed or runs past the end.
[[nodiscard]] std::optional<std::vector<QString>> decodePayload(const QString &payload);

/// The open packet's fields; none when the data is not an object with a text "sid".
struct OpenInfo {
    QString sid;
    int pingIntervalMs = 25000;
    int pingTimeoutMs = 20000;
    std::vector<QString> upgrades;
};
[[nodiscard]] std::optional<OpenInfo> decodeOpen(const QString &data);

enum class SioType : char {
    Connect = '0',
    Disconnect = '1',
    Event = '2',
    Ack = '3',
    Error = '4',
    BinaryEvent = '5',
    BinaryAck = '6',
};

struct SioPacket {
    SioType type = SioType::Event;
    QString nsp = QStringLiteral("/");
    std::optional<qint64> id;
    Json data; // null when the packet carried none
};

/// Reads the data of an Engine.IO message packet. None when the type is unknown, the
/// namespace is unterminated or the JSON is malformed.
[[nodiscard]] std::optional<SioPacket> decodeSio(const QString &data);

/// The data of an Engine.IO message packet carrying the event `name` with one argument.
[[nodiscard]] QString encodeEvent(const QString &name, const Json &arg);
/// The Socket.IO packet of an event with one text argument, `text` valid UTF-8 (JSON text
/// of megabytes is escaped a run at a time, not a character at a time).
[[nodiscard]] QString encodeTextEvent(const QString &name, std::string_view text);

} // namespace tablebee::hive::wire

#pragma once

#include "models/hive_file_transfer.h"
#include "util/json.h"
#include "util/result.h"

#include <functional>
#include <map>
#include <optional>

namespace tablebee::hive {

/// Tracks the file transfers that peers announce on their data channels: control messages
/// ("fileTransferRequest", "fileTransferResponse", "fileTransferCancel") and data frames (a
/// 36-byte transfer id, then a chunk). Only receiving is recorded; nothing is sent.
///
/// Limits: an announced size above `maxFileSize` (or negative) is refused, and bytes beyond a
/// transfer's announced size or after its completion are dropped, so a peer cannot make the
/// buffer grow without bound.
///
/// Threads: the UI thread only. Hooks are optional and run synchronously.
class FileTransferService {
public:
    struct Hooks {
        std::function<void(const QString &transferId, const HiveFileTransfer &)> progress;
        std::function<void(const QString &transferId, const HiveFileTransfer &)> completion;
        /// File name, whether it is ours (always false), peer id, transfer id.
        std::function<void(const QString &fileName, bool outgoing, const QString &peerId, const QString &transferId)> request;
        std::function<void(bool accepted, const QString &fileName, const QString &peerId, const QString &transferId)> response;
    };

    static constexpr int kTransferIdBytes = 36;
    static constexpr qint64 kDefaultMaxFileSize = qint64(64) * 1024 * 1024;

    explicit FileTransferService(qint64 maxFileSize = kDefaultMaxFileSize) : m_maxFileSize(maxFileSize) {}

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    /// A control message from `peerId`. Other types are ignored; a missing or mistyped field
    /// fails this message only (nothing changes).
    Result<Done> handleIncomingMessage(const QString &peerId, const Json &message);
    /// A data frame; frames of 35 bytes or fewer and frames of unknown transfers are dropped.
    void handleIncomingData(const QByteArray &frame);

    [[nodiscard]] const std::map<QString, HiveFileTransfer> &transfers() const { return m_transfers; }
    [[nodiscard]] std::optional<HiveFileTransfer> transfer(const QString &transferId) const;

private:
    Result<Done> handleRequest(const QString &peerId, const Json &message);
    Result<Done> handleResponse(const Json &message);
    Result<Done> handleCancel(const Json &message);
    /// Stores the changed copy and runs the progress hook.
    void store(const HiveFileTransfer &transfer);

    qint64 m_maxFileSize;
    Hooks m_hooks;
    std::map<QString, HiveFileTransfer> m_transfers;
};

} // namespace tablebee::hive

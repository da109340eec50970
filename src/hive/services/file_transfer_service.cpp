/*
 * Receives the files that peers announce: handleIncomingMessage routes each control message by its
 * "type" to request, response or cancel handling. handleIncomingData adds each data frame's chunk
 * to the transfer named by the frame's first 36 bytes. All state lives in m_transfers, keyed by
 * transfer id. Changes after the request go through store(), which replaces the entry and runs the
 * progress hook. A request must come before any response, cancel or data for its id, because each
 * of those does nothing for an unknown id.
 */
#include "file_transfer_service.h"

#include "hive_logging.h"
#include "util/clock.h"

namespace tablebee::hive {

namespace {

/// Typed members of a control message, without throwing: a failure names the field.
Result<QString> textField(const Json &m, const char *key)
{
    auto it = m.find(key);
    if (it == m.end() || !it->is_string())
        return fail(QStringLiteral("file transfer message: \"%1\" is not text").arg(QLatin1String(key)));
    return fromStd(it->get<std::string>());
}

// A missing key and an explicit null both give an empty optional; only a value that is present and
// not a string fails.
Result<std::optional<QString>> optionalTextField(const Json &m, const char *key)
{
    auto it = m.find(key);
    if (it == m.end() || it->is_null())
        return std::optional<QString>();
    if (!it->is_string())
        return fail(QStringLiteral("file transfer message: \"%1\" is not text").arg(QLatin1String(key)));
    return std::optional<QString>(fromStd(it->get<std::string>()));
}

Result<qint64> integerField(const Json &m, const char *key)
{
    auto it = m.find(key);
    if (it == m.end() || !it->is_number_integer())
        return fail(QStringLiteral("file transfer message: \"%1\" is not an integer").arg(QLatin1String(key)));
    // The JSON library holds a positive value above the qint64 maximum as unsigned, and reading it
    // as int64 would turn it negative, so such a value is refused here first.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
        return fail(QStringLiteral("file transfer message: \"%1\" is out of range").arg(QLatin1String(key)));
    return qint64(it->get<std::int64_t>());
}

Result<bool> booleanField(const Json &m, const char *key)
{
    auto it = m.find(key);
    if (it == m.end() || !it->is_boolean())
        return fail(QStringLiteral("file transfer message: \"%1\" is not a boolean").arg(QLatin1String(key)));
    return it->get<bool>();
}

} // namespace

std::optional<HiveFileTransfer> FileTransferService::transfer(const QString &transferId) const
{
    auto it = m_transfers.find(transferId);
    if (it == m_transfers.end())
        return std::nullopt;
    return it->second;
}

Result<Done> FileTransferService::handleIncomingMessage(const QString &peerId, const Json &message)
{
    // A message that is not an object, has no text "type", or has a type not listed below succeeds
    // with nothing changed.
    if (!message.is_object())
        return Done{};
    auto type = message.find("type");
    if (type == message.end() || !type->is_string())
        return Done{};
    const std::string &name = type->get_ref<const std::string &>();
    Result<Done> handled = Done{};
    if (name == "fileTransferRequest")
        handled = handleRequest(peerId, message);
    else if (name == "fileTransferResponse")
        handled = handleResponse(message);
    else if (name == "fileTransferCancel")
        handled = handleCancel(message);
    // Only failures are logged; the failed Result is still returned to the caller.
    if (!handled)
        qCWarning(lcHive).noquote() << "file transfer message from" << peerId << "dropped:" << handled.error();
    return handled;
}

Result<Done> FileTransferService::handleRequest(const QString &peerId, const Json &message)
{
    const auto id = textField(message, "transferId");
    const auto fileName = textField(message, "fileName");
    const auto size = integerField(message, "fileSize");
    const auto mime = optionalTextField(message, "mimeType");
    // All four fields are read first and the first error in this order is returned; this relies on
    // error() being empty for a successful Result.
    for (const QString &error : {id.error(), fileName.error(), size.error(), mime.error()})
        if (!error.isEmpty())
            return fail(error);
    // Zero is allowed; with the default limit of 64 MiB an announced size of 67108865 bytes is
    // refused.
    if (*size < 0 || *size > m_maxFileSize)
        return fail(QStringLiteral("file transfer %1 refused: announced size %2 bytes is outside 0 to %3")
                        .arg(*id).arg(*size).arg(m_maxFileSize));
    HiveFileTransfer transfer(*id, *fileName, *size, *mime, peerId, FileTransferDirection::receiving, clock::now());
    // A repeated id replaces the earlier transfer and its progress; the progress hook is not run
    // for a request.
    m_transfers.insert_or_assign(*id, transfer);
    qCInfo(lcHive).noquote() << "file transfer" << *id << "announced by" << peerId << "size" << transfer.fileSizeFormatted();
    if (m_hooks.request)
        m_hooks.request(*fileName, false, peerId, *id);
    return Done{};
}

Result<Done> FileTransferService::handleResponse(const Json &message)
{
    const auto id = textField(message, "transferId");
    const auto accepted = booleanField(message, "accepted");
    // The id's error is reported before the "accepted" error when both fail.
    if (!id)
        return fail(id.error());
    if (!accepted)
        return fail(accepted.error());
    auto it = m_transfers.find(*id);
    // A response for an id never announced, or already removed, succeeds without effect.
    if (it == m_transfers.end())
        return Done{};
    // A copy, because the rejected branch erases the entry after store() has reported it.
    const HiveFileTransfer transfer = it->second;
    if (m_hooks.response)
        m_hooks.response(*accepted, transfer.fileName(), transfer.peerId(), *id);
    if (*accepted) {
        store(transfer.withStatus(FileTransferStatus::transferring));
    } else {
        // A rejected transfer is reported once through progress with status rejected and then
        // forgotten, so later data frames for it are dropped as unknown.
        store(transfer.withStatus(FileTransferStatus::rejected));
        m_transfers.erase(*id);
    }
    return Done{};
}

Result<Done> FileTransferService::handleCancel(const Json &message)
{
    const auto id = textField(message, "transferId");
    if (!id)
        return fail(id.error());
    auto it = m_transfers.find(*id);
    if (it == m_transfers.end())
        return Done{};
    // As for a rejection: the progress hook sees the cancelled status, then the entry is removed.
    store(it->second.withStatus(FileTransferStatus::cancelled));
    m_transfers.erase(*id);
    return Done{};
}

void FileTransferService::handleIncomingData(const QByteArray &frame)
{
    // A frame of exactly 36 bytes passes this check and yields an empty chunk.
    if (frame.size() < kTransferIdBytes)
        return;
    // The id is 36 single-byte characters; bytes above 127 are taken as Latin-1, never as
    // the start of a UTF-8 sequence, so the chunk always starts at byte 36.
    const QString id = QString::fromLatin1(frame.constData(), kTransferIdBytes);
    auto it = m_transfers.find(id);
    if (it == m_transfers.end())
        return;
    // A reference into m_transfers; it is read before store() replaces the entry.
    const HiveFileTransfer &transfer = it->second;
    // Data for a rejected or cancelled transfer never gets here, since those entries are erased;
    // only completed ones need this check.
    if (transfer.status() == FileTransferStatus::completed) {
        qCDebug(lcHive).noquote() << "data for completed file transfer" << id << "dropped";
        return;
    }
    const QByteArray chunk = frame.mid(kTransferIdBytes);
    const HiveFileTransfer changed = transfer.withChunk(chunk, clock::now());
    // kept counts the bytes withChunk actually added: if a 20-byte chunk arrives after 90 bytes
    // and the result holds 100, kept is 10 and 10 bytes are logged as dropped.
    const qint64 kept = changed.receivedBytes() - transfer.receivedBytes();
    if (kept < chunk.size())
        qCWarning(lcHive).noquote() << "file transfer" << id + QLatin1Char(':') << chunk.size() - kept
                                    << "bytes beyond the announced size dropped";
    store(changed);
    // The completion hook runs after store() has already run the progress hook for the same final
    // state.
    if (changed.status() == FileTransferStatus::completed) {
        qCInfo(lcHive).noquote() << "file transfer" << id << "completed";
        if (m_hooks.completion)
            m_hooks.completion(id, changed);
    }
}

void FileTransferService::store(const HiveFileTransfer &transfer)
{
    // insert_or_assign also recreates an entry that a hook erased, since the id comes from the
    // transfer itself.
    m_transfers.insert_or_assign(transfer.transferId(), transfer);
    if (m_hooks.progress)
        m_hooks.progress(transfer.transferId(), transfer);
}

} // namespace tablebee::hive

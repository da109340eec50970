/*
 * Gives file transfers their readable names, formatted sizes and text form, and advances a
 * transfer as its chunks arrive. HiveFileTransfer is handled as a value: withStatus and withChunk
 * copy the current object, change the copy and leave the original as it was, so callers replace
 * their stored transfer with the result.
 */
#include "hive_file_transfer.h"

namespace tablebee::hive {

QString nameOf(FileTransferDirection direction)
{
    switch (direction) {
    case FileTransferDirection::sending:
        return QStringLiteral("FileTransferDirection.sending");
    case FileTransferDirection::receiving:
        return QStringLiteral("FileTransferDirection.receiving");
    }
    // Only reached for a value outside the enumerators, which yields an empty name.
    return {};
}

QString nameOf(FileTransferStatus status)
{
    switch (status) {
    case FileTransferStatus::pending:
        return QStringLiteral("FileTransferStatus.pending");
    case FileTransferStatus::transferring:
        return QStringLiteral("FileTransferStatus.transferring");
    case FileTransferStatus::completed:
        return QStringLiteral("FileTransferStatus.completed");
    case FileTransferStatus::rejected:
        return QStringLiteral("FileTransferStatus.rejected");
    case FileTransferStatus::cancelled:
        return QStringLiteral("FileTransferStatus.cancelled");
    }
    return {};
}

QString formatFileSize(qint64 bytes)
{
    // Units are powers of 1024, and each branch takes the largest unit not above the size. For
    // example, 1536 bytes is below mb and prints "1.50 KB", and negative sizes fall into the byte
    // branch.
    constexpr qint64 kb = 1024, mb = kb * 1024, gb = mb * 1024;
    if (bytes < kb)
        return QString::number(bytes) + QStringLiteral(" B");
    if (bytes < mb)
        return QString::number(double(bytes) / kb, 'f', 2) + QStringLiteral(" KB");
    if (bytes < gb)
        return QString::number(double(bytes) / mb, 'f', 2) + QStringLiteral(" MB");
    return QString::number(double(bytes) / gb, 'f', 2) + QStringLiteral(" GB");
}

HiveFileTransfer::HiveFileTransfer(QString transferId, QString fileName, qint64 fileSize, std::optional<QString> mimeType,
                                   QString peerId, FileTransferDirection direction, QDateTime startTime)
    : m_transferId(std::move(transferId)), m_fileName(std::move(fileName)), m_fileSize(fileSize),
      m_mimeType(std::move(mimeType)), m_peerId(std::move(peerId)), m_direction(direction),
      m_startTime(std::move(startTime))
{
}

HiveFileTransfer HiveFileTransfer::withStatus(FileTransferStatus status) const
{
    HiveFileTransfer copy = *this;
    copy.m_status = status;
    return copy;
}

HiveFileTransfer HiveFileTransfer::withChunk(const QByteArray &chunk, const QDateTime &now) const
{
    HiveFileTransfer copy = *this;
    QByteArray data = m_fileData.value_or(QByteArray());
    // This is the room left below the announced size, and it is never negative. With size 10 and 8
    // bytes held, a 5-byte chunk keeps only its first 2 bytes, and a full buffer adds nothing.
    const qint64 room = std::max<qint64>(0, m_fileSize - data.size());
    data.append(chunk.left(qsizetype(std::min<qint64>(room, chunk.size()))));
    // For size 0 nothing can be appended, so the chunk alone decides completion, and progress goes
    // straight from 0 to 1.
    const bool complete = m_fileSize > 0 ? data.size() >= m_fileSize : !chunk.isEmpty();
    copy.m_progress = m_fileSize > 0 ? double(data.size()) / double(m_fileSize) : (complete ? 1.0 : 0.0);
    copy.m_fileData = std::move(data);
    copy.m_status = complete ? FileTransferStatus::completed : FileTransferStatus::transferring;
    if (complete)
        copy.m_endTime = now;
    return copy;
}

QString HiveFileTransfer::toString() const
{
    return QStringLiteral("HiveFileTransfer(transferId: %1, fileName: %2, fileSize: %3, direction: %4, status: %5, progress: %6%)")
        .arg(m_transferId, m_fileName, fileSizeFormatted(), nameOf(m_direction), nameOf(m_status),
             QString::number(m_progress * 100, 'f', 1));
}

} // namespace tablebee::hive

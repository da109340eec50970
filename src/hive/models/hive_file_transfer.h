#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tablebee::hive {

enum class FileTransferDirection { sending, receiving };
enum class FileTransferStatus { pending, transferring, completed, rejected, cancelled };

[[nodiscard]] QString nameOf(FileTransferDirection direction); ///< "FileTransferDirection.receiving"
[[nodiscard]] QString nameOf(FileTransferStatus status);       ///< "FileTransferStatus.pending"

/// "1023 B", "1.00 KB", "1.50 MB", "2.00 GB": binary units, two decimals above bytes.
[[nodiscard]] QString formatFileSize(qint64 bytes);

/// A file transfer as a peer announced it and as far as its data has arrived. A value:
/// changes make a modified copy.
class HiveFileTransfer {
public:
    /// A transfer just announced: pending, no data, progress 0.
    HiveFileTransfer(QString transferId, QString fileName, qint64 fileSize, std::optional<QString> mimeType,
                     QString peerId, FileTransferDirection direction, QDateTime startTime);

    [[nodiscard]] const QString &transferId() const { return m_transferId; }
    [[nodiscard]] const QString &fileName() const { return m_fileName; }
    [[nodiscard]] qint64 fileSize() const { return m_fileSize; }
    [[nodiscard]] const std::optional<QString> &mimeType() const { return m_mimeType; }
    [[nodiscard]] const QString &peerId() const { return m_peerId; }
    [[nodiscard]] FileTransferDirection direction() const { return m_direction; }
    [[nodiscard]] FileTransferStatus status() const { return m_status; }
    /// Received bytes ÷ file size; 1 once a transfer of size 0 has completed.
    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] const std::optional<QByteArray> &fileData() const { return m_fileData; }
    [[nodiscard]] qint64 receivedBytes() const { return m_fileData ? m_fileData->size() : 0; }
    [[nodiscard]] const QDateTime &startTime() const { return m_startTime; }
    [[nodiscard]] const std::optional<QDateTime> &endTime() const { return m_endTime; }

    [[nodiscard]] HiveFileTransfer withStatus(FileTransferStatus status) const;
    /// `chunk` appended, progress and status evaluated again: completed (with `now` as end
    /// time) once the announced size is reached — for size 0, with the first non-empty chunk —
    /// otherwise transferring. Bytes beyond the announced size are not kept.
    [[nodiscard]] HiveFileTransfer withChunk(const QByteArray &chunk, const QDateTime &now) const;

    [[nodiscard]] QString fileSizeFormatted() const { return formatFileSize(m_fileSize); }
    /// "HiveFileTransfer(transferId: …, fileName: …, fileSize: 1.00 KB, direction: …,
    /// status: …, progress: 50.0%)".
    [[nodiscard]] QString toString() const;

private:
    QString m_transferId;
    QString m_fileName;
    qint64 m_fileSize = 0;
    std::optional<QString> m_mimeType;
    QString m_peerId;
    FileTransferDirection m_direction = FileTransferDirection::receiving;
    FileTransferStatus m_status = FileTransferStatus::pending;
    double m_progress = 0;
    std::optional<QByteArray> m_fileData;
    QDateTime m_startTime;
    std::optional<QDateTime> m_endTime;
};

} // namespace tablebee::hive

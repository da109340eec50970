#pragma once

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

namespace tablebee {

/// A photo picked for a dish, as stored: at most `kMaxSide` pixels on either side (aspect kept,
/// never enlarged, turned upright by its EXIF orientation) and encoded as JPEG at
/// `kJpegQuality`, over white where it was transparent.
struct DishPhotoFile {
    static constexpr int kMaxSide = 1024;
    static constexpr int kJpegQuality = 85;

    enum class Failure { none, unreadable, notAnImage };

    Failure failure = Failure::none;
    /// Why the file could not be read (the system's text), for the message and the log.
    QString detail;
    QByteArray jpeg;
    QSize size;
    /// The photo scaled to fit the box asked for, for the editor's preview.
    QImage preview;

    [[nodiscard]] bool ok() const { return failure == Failure::none; }

    /// Reads, scales and encodes the file at `path`. Slow for a large photo (a 12-megapixel
    /// JPEG takes a good part of a second): call it on the thread pool, never the UI thread.
    [[nodiscard]] static DishPhotoFile prepare(const QString &path, QSize previewBox);
    /// The same for bytes already in memory.
    [[nodiscard]] static DishPhotoFile prepare(const QByteArray &bytes, QSize previewBox);
};

/// The editor's previews of photos picked but not stored yet, for QML as
/// `image://dishpreview/<key>`. The images are made off the UI thread and only handed over
/// here; a key that is gone gives an empty image.
///
/// Threads: any; the images are shared under a mutex.
class DishPreviewImages : public QQuickImageProvider {
public:
    static constexpr auto kProviderId = "dishpreview";

    DishPreviewImages() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    /// Keeps `image` under a new key and returns the key.
    static QString put(QImage image);
    static void drop(const QString &key);
    /// How many previews are kept (for tests).
    static int kept();
};

} // namespace tablebee

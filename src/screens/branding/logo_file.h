#pragma once

#include <QByteArray>
#include <QMutex>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

namespace tablebee {

/// A logo picked for the receipts, as stored: at most `kMaxSide` pixels on either side (aspect
/// kept, never enlarged, turned upright by its EXIF orientation); PNG where it has
/// transparency, else whichever of PNG and JPEG is smaller. A file over `kMaxFileBytes` is
/// refused before it is read, and so is one that does not decode as an image.
struct LogoFile {
    static constexpr int kMaxSide = 512;
    static constexpr qint64 kMaxFileBytes = 5 * 1024 * 1024;
    static constexpr int kJpegQuality = 90;

    enum class Failure { none, unreadable, tooLarge, notAnImage };

    Failure failure = Failure::none;
    /// Why the file could not be read (the system's text), for the message and the log.
    QString detail;
    QByteArray bytes;
    QSize size;

    [[nodiscard]] bool ok() const { return failure == Failure::none; }

    /// Reads, scales and encodes the file at `path`. Decoding a large photo is slow: call it on
    /// the thread pool, never the UI thread.
    [[nodiscard]] static LogoFile prepare(const QString &path);
};

/// Logo bytes for QML as `image://brandinglogo/<key>`, decoded on the engine's image thread
/// (the provider forces asynchronous loading) at the size asked for. A key that is gone gives
/// an empty image.
///
/// Threads: any; the bytes are shared under a mutex.
class LogoImages : public QQuickImageProvider {
public:
    static constexpr auto kProviderId = "brandinglogo";

    LogoImages()
        : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
    {
    }
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    /// Keeps `bytes` under a new key and returns the key.
    static QString put(QByteArray bytes);
    static void drop(const QString &key);
    /// How many logos are kept (for tests).
    static int kept();
};

} // namespace tablebee

/*
 * Turns a picked picture file into compact logo bytes, and serves kept logo bytes to QML by key.
 * prepare opens the file and refuses it by size or format. It then decodes the picture to fit
 * within kMaxSide and encodes it as PNG, or as JPEG when that is smaller, filling failure and
 * detail when it stops early. A caller hands the bytes to put, which keeps them in one
 * process-wide map under a counter key. requestImage decodes a key's bytes at the size asked, and
 * drop forgets the key; one mutex guards the map and the counter.
 */
#include "logo_file.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>

namespace tablebee {

namespace {

// Writes into an in-memory buffer; an empty result means the writer failed, and prepare then
// treats that format as no candidate. A quality below zero keeps the writer's default.
QByteArray encode(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return bytes;
}

// Shared by every LogoImages instance and by the static calls. next only grows, so a key is not
// reused within a run, even after drop.
struct Store {
    QMutex mutex;
    QHash<QString, QByteArray> logos;
    quint64 next = 0;
};

// A function-local static, so it is built on first use and its construction is thread-safe.
Store &store()
{
    static Store s;
    return s;
}

} // namespace

LogoFile LogoFile::prepare(const QString &path)
{
    LogoFile logo;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logo.failure = Failure::unreadable;
        logo.detail = file.errorString();
        return logo;
    }
    // Checked before any decoding, so an oversized file is refused without its pixels being read.
    if (file.size() > kMaxFileBytes) {
        logo.failure = Failure::tooLarge;
        logo.detail = QStringLiteral("%1 bytes").arg(file.size());
        return logo;
    }
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        logo.failure = Failure::notAnImage;
        logo.detail = reader.errorString();
        return logo;
    }
    // Example: a 2048 × 1536 photo gives full.scaled(box) = 512 × 384, and the reader decodes
    // straight to that size.
    const QSize box(kMaxSide, kMaxSide);
    const QSize full = reader.size();
    // Scaling while decoding lets a JPEG decoder skip most of a large photo's pixels.
    if (full.isValid() && (full.width() > box.width() || full.height() > box.height()))
        reader.setScaledSize(full.scaled(box, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull()) {
        logo.failure = Failure::notAnImage;
        logo.detail = reader.errorString();
        return logo;
    }
    // Rotated by its orientation, or decoded by a reader that cannot scale.
    if (image.width() > box.width() || image.height() > box.height())
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    // PNG is always encoded. JPEG is tried only for opaque images, since JPEG keeps no alpha, and
    // the RGB32 conversion hands it an opaque format. The smaller result wins, and JPEG also
    // stands in when PNG failed.
    QByteArray bytes = encode(image, "png");
    if (!image.hasAlphaChannel()) {
        const QByteArray jpeg = encode(image.convertToFormat(QImage::Format_RGB32), "jpeg", kJpegQuality);
        if (!jpeg.isEmpty() && (bytes.isEmpty() || jpeg.size() < bytes.size()))
            bytes = jpeg;
    }
    // Both encodings failed although the picture decoded; this is reported as unreadable, not as
    // notAnImage.
    if (bytes.isEmpty()) {
        logo.failure = Failure::unreadable;
        logo.detail = QStringLiteral("the picture could not be encoded");
        return logo;
    }
    logo.bytes = std::move(bytes);
    // The stored pixel size after scaling and orientation, not the file's original size.
    logo.size = image.size();
    return logo;
}

QImage LogoImages::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QByteArray bytes;
    {
        Store &s = store();
        QMutexLocker lock(&s.mutex);
        // Copies the bytes and releases the lock before decoding, so a slow decode never holds up
        // put or drop. A missing key gives an empty array and so a null image.
        bytes = s.logos.value(id);
    }
    QImage image;
    if (!bytes.isEmpty()) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        const QSize full = reader.size();
        // Only shrinks: a 128 × 128 request on a 512 × 384 logo decodes at 128 × 96, while a
        // larger, invalid or empty request decodes at full size.
        if (full.isValid() && requestedSize.isValid() && !requestedSize.isEmpty() &&
            (full.width() > requestedSize.width() || full.height() > requestedSize.height()))
            reader.setScaledSize(full.scaled(requestedSize, Qt::KeepAspectRatio));
        image = reader.read();
    }
    // Reports the decoded size, which is 0 × 0 for a gone key.
    if (size)
        *size = image.size();
    return image;
}

QString LogoImages::put(QByteArray bytes)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    // Pre-increment makes the first key "1".
    const QString key = QString::number(++s.next);
    s.logos.insert(key, std::move(bytes));
    return key;
}

void LogoImages::drop(const QString &key)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    // Removing an unknown key does nothing.
    s.logos.remove(key);
}

int LogoImages::kept()
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    return int(s.logos.size());
}

} // namespace tablebee

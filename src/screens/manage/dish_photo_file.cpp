/*
 * Turns a picked photo, from a file or from bytes, into the JPEG to be stored plus a smaller
 * preview image. Both prepare overloads open a device and hand it to prepareFrom, which decodes,
 * shrinks, flattens transparency onto white and encodes. A failure comes back in the result's
 * failure and detail fields rather than being thrown. Previews are kept in one process-wide table
 * guarded by a mutex, under increasing numeric keys, and the image provider serves them to QML
 * until they are dropped.
 */
#include "dish_photo_file.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace tablebee {

namespace {

// Example: a 4000×3000 photo is decoded at 1024×768. When previewBox is invalid, the preview is
// the stored image itself.
DishPhotoFile prepareFrom(QIODevice &device, QSize previewBox)
{
    DishPhotoFile photo;
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        photo.failure = DishPhotoFile::Failure::notAnImage;
        photo.detail = reader.errorString();
        return photo;
    }
    // When the reader cannot tell the size, it is invalid, no decode-time scaling is asked for,
    // and the check after decoding does the shrinking.
    const QSize full = reader.size();
    const QSize box(DishPhotoFile::kMaxSide, DishPhotoFile::kMaxSide);
    // Scaling while decoding lets a JPEG decoder skip most of a large photo's pixels.
    if (full.isValid() && (full.width() > box.width() || full.height() > box.height()))
        reader.setScaledSize(full.scaled(box, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull()) {
        photo.failure = DishPhotoFile::Failure::notAnImage;
        photo.detail = reader.errorString();
        return photo;
    }
    // Catches a decoder that ignored the scaled size, or a size that was unknown before decoding.
    if (image.width() > box.width() || image.height() > box.height())
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // JPEG keeps no alpha, so transparent parts are painted over a white RGB32 image before
    // encoding.
    if (image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        image = std::move(flat);
    }
    QBuffer out(&photo.jpeg);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "jpeg");
    writer.setQuality(DishPhotoFile::kJpegQuality);
    // A failed encode is reported as unreadable and the partial bytes are cleared.
    if (!writer.write(image)) {
        photo.failure = DishPhotoFile::Failure::unreadable;
        photo.detail = writer.errorString();
        photo.jpeg.clear();
        return photo;
    }
    photo.size = image.size();
    photo.preview = previewBox.isValid() && (image.width() > previewBox.width() || image.height() > previewBox.height())
                        ? image.scaled(previewBox, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                        : image;
    return photo;
}

// Shared by every provider and every thread; the counter starts at 0, so the first key is "1" and
// no key is given twice while the process runs.
struct PreviewStore {
    QMutex mutex;
    QHash<QString, QImage> images;
    quint64 next = 0;
};

PreviewStore &previews()
{
    static PreviewStore store;
    return store;
}

} // namespace

DishPhotoFile DishPhotoFile::prepare(const QString &path, QSize previewBox)
{
    QFile file(path);
    // A file that cannot be opened counts as unreadable; one that opens but does not decode counts
    // as notAnImage.
    if (!file.open(QIODevice::ReadOnly)) {
        DishPhotoFile photo;
        photo.failure = Failure::unreadable;
        photo.detail = file.errorString();
        return photo;
    }
    return prepareFrom(file, previewBox);
}

DishPhotoFile DishPhotoFile::prepare(const QByteArray &bytes, QSize previewBox)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return prepareFrom(buffer, previewBox);
}

QImage DishPreviewImages::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage image;
    {
        PreviewStore &store = previews();
        QMutexLocker lock(&store.mutex);
        image = store.images.value(id);
    }
    // Only shrinks, and only for a requested size with both sides positive; otherwise the stored
    // image is returned as it is, or an empty image for an unknown key.
    if (!image.isNull() && requestedSize.isValid() && !requestedSize.isEmpty() &&
        (image.width() > requestedSize.width() || image.height() > requestedSize.height()))
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}

QString DishPreviewImages::put(QImage image)
{
    PreviewStore &store = previews();
    QMutexLocker lock(&store.mutex);
    const QString key = QString::number(++store.next);
    store.images.insert(key, std::move(image));
    return key;
}

void DishPreviewImages::drop(const QString &key)
{
    PreviewStore &store = previews();
    QMutexLocker lock(&store.mutex);
    // Dropping a key that is not kept changes nothing.
    store.images.remove(key);
}

int DishPreviewImages::kept()
{
    PreviewStore &store = previews();
    QMutexLocker lock(&store.mutex);
    return int(store.images.size());
}

} // namespace tablebee

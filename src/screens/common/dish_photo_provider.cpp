#include "dish_photo_provider.h"

#include "util/when_finished.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QThreadPool>

Q_LOGGING_CATEGORY(lcPhotos, "tablebee.photos")

namespace tablebee {

namespace {

/// One answer to QML's image loader. It lives on the loader's thread; the decoded image is
/// handed to it there, and a response the loader has dropped simply gets nothing.
class PhotoResponse : public QQuickImageResponse {
    Q_OBJECT
public:
    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }

    /// Sets the image and reports it from the event loop (a report made before the loader
    /// has connected to the response would be lost).
    void deliver(QImage image)
    {
        m_image = std::move(image);
        QMetaObject::invokeMethod(this, &QQuickImageResponse::finished, Qt::QueuedConnection);
    }

private:
    QImage m_image;
};

/// "<dish id>/<version>@<width>x<height>".
QString cacheKey(qint64 dishId, QStringView version, QSize size)
{
    return QStringLiteral("%1/%2@%3x%4").arg(dishId).arg(version).arg(size.width()).arg(size.height());
}

/// Cost in KiB, so that the budget is counted in bytes of pixels.
int costOf(const QImage &image)
{
    return int(qMax<qsizetype>(1, image.sizeInBytes() / 1024));
}

} // namespace

DishPhotoProvider::DishPhotoProvider(PhotoSource source, qsizetype cacheBytes)
    : m_source(std::move(source)), m_cache(std::make_shared<Cache>())
{
    m_cache->images.setMaxCost(int(qMax<qsizetype>(1, cacheBytes / 1024)));
}

QImage DishPhotoProvider::placeholder(QSize size)
{
    if (!size.isValid() || size.isEmpty())
        size = QSize(64, 64);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(kPlaceholderGrey);
    return image;
}

QImage DishPhotoProvider::decode(const std::optional<QByteArray> &bytes, QSize size)
{
    if (!bytes || bytes->isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // Scaling while decoding (JPEG) saves the full-size image's memory and time.
    if (full.isValid() && size.isValid() && !size.isEmpty()) {
        const QSize target = full.scaled(size, Qt::KeepAspectRatio);
        if (target.width() < full.width())
            reader.setScaledSize(target);
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (size.isValid() && !size.isEmpty() && (image.width() > size.width() || image.height() > size.height()))
        image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QQuickImageResponse *DishPhotoProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    auto *response = new PhotoResponse;
    bool ok = false;
    const qint64 dishId = id.section(u'/', 0, 0).toLongLong(&ok);
    if (!ok || !m_source) {
        qCWarning(lcPhotos) << "No dish photo for" << id;
        response->deliver(placeholder(requestedSize));
        return response;
    }
    const qsizetype slash = id.indexOf(u'/');
    const QString key = cacheKey(dishId, slash < 0 ? QStringView() : QStringView(id).mid(slash + 1), requestedSize);
    {
        QMutexLocker lock(&m_cache->mutex);
        if (const QImage *cached = m_cache->images.object(key)) {
            response->deliver(*cached);
            return response;
        }
    }

    QFuture<std::optional<QByteArray>> bytes = m_source(dishId);
    std::shared_ptr<Cache> cache = m_cache;
    QFuture<QImage> decoded =
        bytes.then(QtFuture::Launch::Async,
                   [cache, key, requestedSize, dishId](const std::optional<QByteArray> &photo) {
                       const QImage image = decode(photo, requestedSize);
                       if (image.isNull()) {
                           if (photo)
                               qCInfo(lcPhotos) << "The photo of dish" << dishId << "is not an image";
                           return placeholder(requestedSize);
                       }
                       QMutexLocker lock(&cache->mutex);
                       cache->images.insert(key, new QImage(image), costOf(image));
                       return image;
                   })
            // A cancelled source first, then a failing one (an exception also marks its future
            // cancelled and passes through onCanceled to onFailed).
            .onCanceled([requestedSize] { return placeholder(requestedSize); })
            .onFailed([requestedSize, dishId] {
                qCWarning(lcPhotos) << "Could not read the photo of dish" << dishId;
                return placeholder(requestedSize);
            });
    // Continued on the response's thread; dropped when the loader has deleted the response.
    whenFinished(response, decoded, [response](const QFuture<QImage> &done) {
        response->deliver(done.resultCount() > 0 ? done.result() : QImage());
    });
    return response;
}

void DishPhotoProvider::release(qint64 dishId)
{
    const QString prefix = QString::number(dishId) + u'/';
    QMutexLocker lock(&m_cache->mutex);
    const QList<QString> keys = m_cache->images.keys();
    for (const QString &key : keys) {
        if (key.startsWith(prefix))
            m_cache->images.remove(key);
    }
}

void DishPhotoProvider::clear()
{
    QMutexLocker lock(&m_cache->mutex);
    m_cache->images.clear();
}

int DishPhotoProvider::cachedImages() const
{
    QMutexLocker lock(&m_cache->mutex);
    return int(m_cache->images.count());
}

} // namespace tablebee

#include "dish_photo_provider.moc"

#pragma once

#include <QByteArray>
#include <QCache>
#include <QFuture>
#include <QImage>
#include <QMutex>
#include <QQuickAsyncImageProvider>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

namespace tablebee {

/// Where a dish photo's bytes come from: dish id → the stored bytes, or none when the dish has
/// no photo or is unknown. Called from the image loader's thread; the future may finish on any
/// thread.
using PhotoSource = std::function<QFuture<std::optional<QByteArray>>(qint64 dishId)>;

/// Dish photos for QML as `image://dishphoto/<dish id>/<version>` (the version — the listing's
/// `photoVersion` — only tells one photo of the dish from another; it may be left out). The
/// bytes are decoded and scaled to the size asked for (`sourceSize`, aspect kept, never
/// enlarged) on the thread pool; the UI thread never decodes. Decoded images are kept per
/// dish, version and size up to a byte budget, least recently used first out (a changed photo
/// has a new address, and its old images age out); `release` lets go of one dish's images.
/// A missing, broken or non-image photo gives the grey placeholder in the size asked for; a
/// failing source does the same. Nothing here throws or blocks.
///
/// Threads: requests come on the image loader's thread, decoding runs on the thread pool, and
/// `release`/`clear` may be called from any thread; the cache is shared under a mutex.
class DishPhotoProvider : public QQuickAsyncImageProvider {
public:
    static constexpr auto kProviderId = "dishphoto";
    /// A mid grey, which reads as "no picture" on the light and the dark theme alike.
    static constexpr QRgb kPlaceholderGrey = 0xFF9E9E9E;

    /// The default budget keeps a few screens of cards at the sizes they are shown (a card's
    /// photo at 1280 × 800 is about 300 KiB of pixels, one at 1920 × 1080 about 700 KiB) and the
    /// detail's header, without holding the menu.
    static constexpr qsizetype kDefaultCacheBytes = 24 * 1024 * 1024;

    explicit DishPhotoProvider(PhotoSource source, qsizetype cacheBytes = kDefaultCacheBytes);

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    /// Forgets every size of one dish's photo.
    void release(qint64 dishId);
    /// Forgets every photo.
    void clear();
    /// How many decoded images are kept.
    [[nodiscard]] int cachedImages() const;

    /// The grey placeholder in `size` (64 × 64 when no size was asked for).
    [[nodiscard]] static QImage placeholder(QSize size);
    /// `bytes` decoded and scaled down to fit `size` (when given), or a null image.
    [[nodiscard]] static QImage decode(const std::optional<QByteArray> &bytes, QSize size);

private:
    struct Cache {
        mutable QMutex mutex;
        QCache<QString, QImage> images;
    };

    PhotoSource m_source;
    std::shared_ptr<Cache> m_cache;
};

} // namespace tablebee

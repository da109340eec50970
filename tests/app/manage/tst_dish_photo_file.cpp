// A picked photo as the dish editor stores it: scaled to fit 1024 × 1024 (never enlarged,
// turned upright), encoded as JPEG, transparency over white; a file that is not an image, or
// cannot be read, is refused.

#include "dish_photo_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace tablebee;

namespace {

// Encodes `image` into an in-memory byte array in `format`, so prepare gets the bytes a picked
// file would hold without touching disk.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The default RGB32 has no alpha channel; the transparency test passes ARGB32 so that
// Qt::transparent survives into the PNG.
QImage filled(QSize size, QColor colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

} // namespace

class TestDishPhotoFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scaledToFit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("preview");
        // Worked fit: 3000 × 2000 scaled by 1024/3000 gives 1024 × 682.67, kept as 682; the 400 ×
        // 400 preview gives 400 × 266 the same way. The tall PNG halves to 512 × 1024 and 200 ×
        // 400.
        QTest::newRow("wide jpeg") << encoded(filled({3000, 2000}, Qt::darkGreen), "JPEG") << QSize(1024, 682) << QSize(400, 266);
        QTest::newRow("tall png") << encoded(filled({800, 1600}, Qt::red), "PNG") << QSize(512, 1024) << QSize(200, 400);
        QTest::newRow("small is not enlarged") << encoded(filled({300, 200}, Qt::blue), "PNG") << QSize(300, 200) << QSize(300, 200);
    }
    void scaledToFit()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, stored);
        QFETCH(QSize, preview);
        const DishPhotoFile photo = DishPhotoFile::prepare(bytes, QSize(400, 400));
        QVERIFY2(photo.ok(), qPrintable(photo.detail));
        QCOMPARE(photo.size, stored);
        QCOMPARE(photo.preview.size(), preview);
        QBuffer buffer;
        buffer.setData(photo.jpeg);
        buffer.open(QIODevice::ReadOnly);
        // Reading the encoded bytes back checks that they really are JPEG of the stated size, not
        // only that the reported `size` matches.
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), stored);
    }

    void transparencyOverWhite()
    {
        const QByteArray png = encoded(filled({64, 64}, Qt::transparent, QImage::Format_ARGB32), "PNG");
        const DishPhotoFile photo = DishPhotoFile::prepare(png, QSize(400, 400));
        QVERIFY(photo.ok());
        const QImage back = QImage::fromData(photo.jpeg);
        // JPEG has no alpha channel. A near-white centre pixel shows the transparent pixels were
        // laid over white rather than becoming black.
        QVERIFY(qGray(back.pixel(32, 32)) > 245);
    }

    void refused()
    {
        QTemporaryDir dir;
        const QString text = dir.filePath(QStringLiteral("menu.jpg"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A text file with a picture's name must be refused for its content, not judged by its
        // extension.
        file.write("not a picture at all, only a name that says so");
        file.close();
        const DishPhotoFile notImage = DishPhotoFile::prepare(text, QSize(400, 400));
        QCOMPARE(notImage.failure, DishPhotoFile::Failure::notAnImage);
        QVERIFY(notImage.jpeg.isEmpty());

        // A path that does not exist gives `unreadable` with an explanation, which is kept apart
        // from `notAnImage`.
        const DishPhotoFile missing = DishPhotoFile::prepare(dir.filePath(QStringLiteral("gone.png")), QSize(400, 400));
        QCOMPARE(missing.failure, DishPhotoFile::Failure::unreadable);
        QVERIFY(!missing.detail.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDishPhotoFile)
#include "tst_dish_photo_file.moc"

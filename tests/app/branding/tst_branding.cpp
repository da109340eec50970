// The branding screen's logic over one device's state on a real database: the logo as stored
// (refused when not an image or over 5 MB, scaled to fit 512 × 512), the form's loading rule,
// unsaved edits against records from elsewhere, saving with its announcement, settings that
// cannot be read; and the About screen's name, rating and feedback.

#include "../fakes.h"
#include "about_info.h"
#include "branding_editor.h"
#include "logo_file.h"

#include "sync/sync_messages.h"
#include "util/clock.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <QTranslator>
#include <QUrlQuery>

using namespace tablebee;

namespace {

template<typename T>
T wait(QFuture<T> future)
{
    return future.result();
}

QString writeImage(const QTemporaryDir &dir, const QString &name, const QImage &image, const char *format)
{
    const QString path = dir.filePath(name);
    if (!image.save(path, format))
        return {};
    return path;
}

QImage filled(QSize size, QColor colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

/// A picture with a photo's detail (seeded noise), which PNG does not compress well.
QImage noisy(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
    }
    return image;
}

QImage decoded(const QByteArray &bytes, QByteArray *format = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (format)
        *format = reader.format();
    return reader.read();
}

/// An editor as the screen makes it: its holder set, then completed.
std::unique_ptr<BrandingEditor> openEditor(BrandingSettingsNotifier &holder)
{
    auto editor = std::make_unique<BrandingEditor>();
    editor->setNotifier(&holder);
    editor->componentComplete();
    return editor;
}

BrandingSettings fromElsewhere(const QString &header, qint64 lastModified)
{
    BrandingSettings s;
    s.receiptHeader = header;
    s.receiptFooter = QStringLiteral("Come back soon");
    s.primaryColor = 0xFF2196F3;
    s.lastModified = lastModified;
    return s;
}

/// Renames the branding table away (reads and writes of it fail), or back.
bool breakBranding(DatabaseService &db, bool broken)
{
    const QString from = broken ? QStringLiteral("t_branding_settings") : QStringLiteral("t_branding_away");
    const QString to = broken ? QStringLiteral("t_branding_away") : QStringLiteral("t_branding_settings");
    return wait(db.run([from, to](DatabaseWorker &worker) {
        return worker.connection().execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(from, to)).ok();
    }));
}

} // namespace

class TestBranding : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The screens' texts come from the English catalogue, as in the app.
        if (m_english.load(QStringLiteral(TABLEBEE_CATALOGUES "/tablebee_en.qm")))
            QCoreApplication::installTranslator(&m_english);
    }

    void logoScaledToFit_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QByteArray>("fileFormat");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QByteArray>("storedFormat");
        QTest::newRow("wide photo") << noisy({3000, 2000}) << QByteArray("JPEG") << QSize(512, 341)
                                    << QByteArray("jpeg");
        QTest::newRow("tall, transparent") << filled({800, 1600}, QColor(255, 0, 0, 128), QImage::Format_ARGB32)
                                           << QByteArray("PNG") << QSize(256, 512) << QByteArray("png");
        // A flat drawing stays PNG: smaller, and sharper.
        QTest::newRow("small is not enlarged") << filled({120, 60}, Qt::blue) << QByteArray("JPEG") << QSize(120, 60)
                                               << QByteArray("png");
    }
    void logoScaledToFit()
    {
        QFETCH(QImage, image);
        QFETCH(QByteArray, fileFormat);
        QFETCH(QSize, stored);
        QFETCH(QByteArray, storedFormat);
        QTemporaryDir dir;
        const QString path = writeImage(dir, QStringLiteral("logo"), image, fileFormat.constData());
        QVERIFY(!path.isEmpty());
        const LogoFile logo = LogoFile::prepare(path);
        QVERIFY2(logo.ok(), qPrintable(logo.detail));
        QCOMPARE(logo.size, stored);
        QByteArray format;
        const QImage back = decoded(logo.bytes, &format);
        QCOMPARE(back.size(), stored);
        QCOMPARE(format, storedFormat);
        if (image.hasAlphaChannel())
            QCOMPARE(qAlpha(back.pixel(10, 10)), 128);
    }

    void logoRefused()
    {
        QTemporaryDir dir;
        const QString text = dir.filePath(QStringLiteral("logo.png"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture, only a name that says so");
        file.close();
        QCOMPARE(LogoFile::prepare(text).failure, LogoFile::Failure::notAnImage);

        // A picture that decodes well but takes more than 5 MB as a file: refused for its size.
        const QImage big = filled({1400, 1300}, Qt::yellow);
        const QString bmp = writeImage(dir, QStringLiteral("big.bmp"), big, "BMP");
        QVERIFY(QFileInfo(bmp).size() > LogoFile::kMaxFileBytes);
        const LogoFile tooLarge = LogoFile::prepare(bmp);
        QCOMPARE(tooLarge.failure, LogoFile::Failure::tooLarge);
        QVERIFY(tooLarge.bytes.isEmpty());
        // The same picture in a smaller file is taken.
        QVERIFY(LogoFile::prepare(writeImage(dir, QStringLiteral("big.png"), big, "PNG")).ok());

        QCOMPARE(LogoFile::prepare(dir.filePath(QStringLiteral("gone.png"))).failure, LogoFile::Failure::unreadable);
    }

    // The editor takes a picked logo off the UI thread; a refused one changes nothing and
    // says why.
    void editorLogo()
    {
        Device d;
        QTRY_VERIFY(d.state.brandingSettings().state().hasData());
        auto editor = openEditor(d.state.brandingSettings());
        QVERIFY(!editor->loading());
        QTemporaryDir dir;

        QSignalSpy refused(editor.get(), &BrandingEditor::logoRefused);
        const QString text = dir.filePath(QStringLiteral("menu.jpg"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Soup of the day");
        file.close();
        editor->chooseLogo(QUrl::fromLocalFile(text));
        QTRY_COMPARE(refused.size(), 1);
        QCOMPARE(refused.at(0).at(0).toString(), QStringLiteral("Failed to pick image: the file is not an image"));
        QVERIFY(!editor->hasLogo());
        QVERIFY(!editor->dirty());

        const QString big = writeImage(dir, QStringLiteral("big.bmp"), filled({1400, 1300}, Qt::yellow), "BMP");
        editor->chooseLogo(QUrl::fromLocalFile(big));
        QTRY_COMPARE(refused.size(), 2);
        QCOMPARE(refused.at(1).at(0).toString(), QStringLiteral("Failed to pick image: the file is larger than 5 MB"));
        QVERIFY(!editor->hasLogo());

        const QString photo = writeImage(dir, QStringLiteral("logo.jpg"), filled({2048, 1024}, Qt::darkRed), "JPEG");
        editor->chooseLogo(QUrl::fromLocalFile(photo));
        QVERIFY(editor->logoBusy());
        QTRY_VERIFY(editor->hasLogo());
        QVERIFY(!editor->logoBusy());
        QVERIFY(editor->dirty());
        QCOMPARE(decoded(*editor->logoBytes()).size(), QSize(512, 256));
        QVERIFY(editor->logoSource().startsWith(QStringLiteral("image://brandinglogo/")));

        editor->removeLogo();
        QVERIFY(!editor->hasLogo());
        QVERIFY(editor->logoSource().isEmpty());
        QCOMPARE(refused.size(), 2);
    }

    // A fresh database holds the default settings: the form opens with them, unchanged.
    void opensWithStoredSettings()
    {
        Device d;
        QTRY_VERIFY(d.state.brandingSettings().state().hasData());
        auto editor = openEditor(d.state.brandingSettings());
        QVERIFY(!editor->loading());
        QCOMPARE(editor->header(), QStringLiteral("Thank you for dining with us!"));
        QCOMPARE(editor->footer(), QStringLiteral("Please visit again!"));
        QCOMPARE(editor->primaryColor(), QColor(0xFF, 0x98, 0x00));
        QCOMPARE(editor->secondaryColor(), QColor(0xFF, 0x57, 0x22));
        QVERIFY(!editor->hasLogo());
        QVERIFY(!editor->dirty());
        QVERIFY(!editor->canSave());

        // Choosing the colour already set is still an edit.
        editor->choosePrimaryColor(editor->primaryColor());
        QVERIFY(editor->dirty());
        QVERIFY(editor->canSave());
    }

    // A holder that has not answered within half a second: the form opens with the default
    // texts, and the stored record, once read, takes their place (nothing was edited).
    void slowHolder()
    {
        Device d;
        BrandingSettings stored = fromElsewhere(QStringLiteral("Stored header"), 5000);
        QVERIFY(wait(d.db.saveBrandingSettings(stored)));
        // The database thread is busy for a while: the holder's read waits behind it.
        auto busy = d.db.run([](DatabaseWorker &) {
            QThread::msleep(1200);
            return true;
        });
        BrandingSettingsNotifier holder(d.db, d.sender);
        auto editor = openEditor(holder);
        QVERIFY(editor->loading());
        QTRY_VERIFY_WITH_TIMEOUT(!editor->loading(), 1000);
        QVERIFY(holder.state().isLoading());
        QCOMPARE(editor->header(), QStringLiteral("Thank you for dining with us!"));
        QCOMPARE(editor->footer(), QStringLiteral("Please visit again!"));
        QVERIFY(!editor->dirty());
        QTRY_COMPARE_WITH_TIMEOUT(editor->header(), QStringLiteral("Stored header"), 3000);
        QCOMPARE(editor->primaryColor(), QColor(0x21, 0x96, 0xF3));
        QVERIFY(busy.result());
    }

    // What another device sends reaches the holder (as the sync router makes it read again):
    // it never replaces edits not saved yet; after a save, later records show again.
    void recordsFromElsewhere()
    {
        Device d;
        BrandingSettingsNotifier &holder = d.state.brandingSettings();
        QTRY_VERIFY(holder.state().hasData());
        auto editor = openEditor(holder);

        const auto arrive = [&](const BrandingSettings &s) {
            QSignalSpy read(&holder, &Notifier::refreshed);
            QVERIFY(wait(d.db.updateBrandingSettingsFromSync(s)));
            d.state.invalidateBrandingSettings();
            // The read may already have ended (the database answered at once).
            QTRY_COMPARE(read.size(), 1);
        };

        // Not edited: the record shows at once.
        const qint64 now = clock::nowMs();
        arrive(fromElsewhere(QStringLiteral("From the kitchen tablet"), now + 1000));
        QCOMPARE(editor->header(), QStringLiteral("From the kitchen tablet"));
        QVERIFY(!editor->dirty());

        editor->setHeader(QStringLiteral("Mine, not saved"));
        editor->chooseSecondaryColor(QColor(0x3F, 0x51, 0xB5));
        arrive(fromElsewhere(QStringLiteral("From the counter"), now + 2000));
        QCOMPARE(editor->header(), QStringLiteral("Mine, not saved"));
        QCOMPARE(editor->footer(), QStringLiteral("Come back soon"));
        QVERIFY(editor->dirty());

        QSignalSpy saved(editor.get(), &BrandingEditor::saved);
        editor->save();
        QVERIFY(editor->saving());
        QVERIFY(!editor->canSave());
        QTRY_COMPARE(saved.size(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), QStringLiteral("Branding settings saved!"));
        QVERIFY(!editor->dirty());
        const auto stored = wait(d.db.getBrandingSettings());
        QVERIFY(stored);
        QCOMPARE(stored->receiptHeader, QStringLiteral("Mine, not saved"));
        QCOMPARE(stored->secondaryColor, qint64(0xFF3F51B5));
        QCOMPARE(d.sender.sent.size(), 1);
        QCOMPARE(d.sender.sent.at(0).title, QString::fromLatin1(sync::title::brandingSettingsChanged));

        arrive(fromElsewhere(QStringLiteral("Later, from the counter"), now + 3000));
        QCOMPARE(editor->header(), QStringLiteral("Later, from the counter"));
        QVERIFY(!editor->dirty());
    }

    // An edit made while a save runs is not in what was stored: the form stays changed.
    void editWhileSaving()
    {
        Device d;
        QTRY_VERIFY(d.state.brandingSettings().state().hasData());
        auto editor = openEditor(d.state.brandingSettings());
        d.sender.delayMs = 200; // the save is still under way when the next edit comes
        editor->setFooter(QStringLiteral("First"));
        QSignalSpy saved(editor.get(), &BrandingEditor::saved);
        editor->save();
        editor->setFooter(QStringLiteral("Second"));
        QVERIFY(editor->saving());
        QTRY_COMPARE(saved.size(), 1);
        QCOMPARE(wait(d.db.getBrandingSettings())->receiptFooter, QStringLiteral("First"));
        QVERIFY(editor->dirty());
        QVERIFY(editor->canSave());
        QCOMPARE(editor->footer(), QStringLiteral("Second"));
    }

    // Stored settings that cannot be read: the form says so, saving is off (it holds defaults,
    // not what is stored), and a successful read lifts it.
    void unreadableSettings()
    {
        Device d;
        BrandingSettingsNotifier &holder = d.state.brandingSettings();
        QTRY_VERIFY(holder.state().hasData());
        QVERIFY(wait(d.db.saveBrandingSettings(fromElsewhere(QStringLiteral("Stored header"), 5000))));
        QVERIFY(breakBranding(d.db, true));
        {
            QSignalSpy read(&holder, &Notifier::refreshed);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("branding settings could not be read")));
            holder.loadBrandingSettings();
            QTRY_COMPARE(read.size(), 1);
        }
        QVERIFY(holder.state().hasError());

        auto editor = openEditor(holder);
        QVERIFY(!editor->loading());
        QVERIFY(editor->loadFailed());
        QVERIFY(!editor->loadError().isEmpty());
        QCOMPARE(editor->header(), QStringLiteral("Thank you for dining with us!"));
        editor->setHeader(QStringLiteral("Typed over the defaults"));
        QVERIFY(editor->dirty());
        QVERIFY(!editor->canSave());
        QSignalSpy saved(editor.get(), &BrandingEditor::saved);
        QSignalSpy failed(editor.get(), &BrandingEditor::saveFailed);
        editor->save();
        QTest::qWait(50);
        QVERIFY(!editor->saving());
        QCOMPARE(saved.size() + failed.size(), 0);
        QVERIFY(d.sender.sent.isEmpty());

        // Readable again: the stored row is untouched, and saving is back.
        QVERIFY(breakBranding(d.db, false));
        QCOMPARE(wait(d.db.getBrandingSettings())->receiptHeader, QStringLiteral("Stored header"));
        QSignalSpy read(&holder, &Notifier::refreshed);
        editor->reload();
        QTRY_COMPARE(read.size(), 1);
        QVERIFY(!editor->loadFailed());
        QVERIFY(editor->canSave());
        QCOMPARE(editor->header(), QStringLiteral("Typed over the defaults")); // the edit stays
    }

    // A read that fails after the form showed the stored settings takes nothing away.
    void laterFailedReadKeepsSaving()
    {
        Device d;
        BrandingSettingsNotifier &holder = d.state.brandingSettings();
        QTRY_VERIFY(holder.state().hasData());
        auto editor = openEditor(holder);
        QVERIFY(breakBranding(d.db, true));
        QSignalSpy read(&holder, &Notifier::refreshed);
        holder.loadBrandingSettings();
        QTRY_COMPARE(read.size(), 1);
        QVERIFY(holder.state().hasError());
        QVERIFY(!editor->loadFailed());
        editor->setHeader(QStringLiteral("Still mine"));
        QVERIFY(editor->canSave());
        QVERIFY(breakBranding(d.db, false));
    }

    void aboutFollowsName()
    {
        Device d;
        AboutInfo about(d.state.restaurantName(), QStringLiteral("help@example.org"), {});
        QSignalSpy changed(&about, &AboutInfo::restaurantNameChanged);
        QVERIFY(d.state.restaurantName().setRestaurantName(QStringLiteral("Golden Spoon")));
        QVERIFY(changed.size() >= 1);
        QCOMPARE(about.restaurantName(), QStringLiteral("Golden Spoon"));
        QVERIFY(!about.platform().isEmpty());
    }

    void aboutOpensUrls_data()
    {
        QTest::addColumn<QString>("supportEmail");
        QTest::addColumn<QString>("ratingUrl");
        QTest::addColumn<bool>("handlerTakes");
        QTest::addColumn<bool>("rated");
        QTest::addColumn<bool>("mailed");
        QTest::addColumn<int>("opened");
        QTest::newRow("both set") << "help@example.org" << "https://example.org/rate" << true << true << true << 2;
        QTest::newRow("no handler") << "help@example.org" << "https://example.org/rate" << false << false << false << 2;
        QTest::newRow("nothing set") << "" << "" << true << false << false << 0;
        QTest::newRow("rating not a URL") << "help@example.org" << "not a url" << true << false << true << 1;
    }
    void aboutOpensUrls()
    {
        QFETCH(QString, supportEmail);
        QFETCH(QString, ratingUrl);
        QFETCH(bool, handlerTakes);
        QFETCH(bool, rated);
        QFETCH(bool, mailed);
        QFETCH(int, opened);
        Device d;
        QList<QUrl> urls;
        AboutInfo about(d.state.restaurantName(), supportEmail, ratingUrl, [&](const QUrl &url) {
            urls.append(url);
            return handlerTakes;
        });
        QCOMPARE(about.rate(), rated);
        QCOMPARE(about.sendFeedback(), mailed);
        QCOMPARE(urls.size(), opened);
        for (const QUrl &url : std::as_const(urls)) {
            if (url.scheme() != QLatin1String("mailto")) {
                QCOMPARE(url, QUrl(ratingUrl));
                continue;
            }
            QCOMPARE(url.path(), supportEmail);
            const QUrlQuery query(url);
            QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Tablebee Feedback"));
            QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
                     QStringLiteral("Hi Tablebee Team,\n\nI would like to share the following feedback:\n\n"));
        }
    }

private:
    QTranslator m_english;
};

QTEST_MAIN(TestBranding)
#include "tst_branding.moc"

// The all-dishes grid over a large menu: a real database in a temporary folder holding
// --dishes dishes (500) with photos of about --photo-kb KB (150), shown in an offscreen window
// of --width × --height (1280 × 800). Prints:
//   - the time from making the state and the screen to the first frame that shows a screen of
//     cards, and to the first frame where their photos are in;
//   - resident memory then, after scrolling to the end, and at its peak;
//   - the frames while scrolling to the end --step px (40) a frame: the longest, the 99th
//     percentile and the mean, each from the change of position to the frame swapped, and the
//     UI thread's own CPU time in those frames (what other processes on the machine add
//     to the wall-clock time left out);
//   - the first screen again over the menu already loaded.
// Rendering is Qt Quick's software renderer unless --renderer default (then, under X, OpenGL).
//
// With --screenshots DIR [--locale xx] [--theme dark] it writes pictures of the four menu
// screens over a small menu instead.
#include "app_state.h"
#include "dish_photo_provider.h"
#include "icon_preload.h"
#include "navigation.h"
#include "screen_plugins.h"
#include "state_foreign.h"
#include "theme_colors.h"
#include "connection_status.h"

#include "database/database_service.h"
#include "preferences/key_value_store.h"
#include "preferences/preferences_service.h"
#include "sync/hive_protocols.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <numeric>

#include <malloc.h>
#include <time.h>

using namespace tablebee;

namespace {

/// The sync service: the menu is only read here, nothing is sent.
class NoSender final : public MessageSender {
public:
    // Completes at once without sending anything, so the app state can be built without a sync
    // connection.
    QCoro::Task<void> sendMessage(QString, QString, Json) override { co_return; }
};

// Resident and peak resident memory of this process in MB; both stay 0 when the status file cannot
// be read.
struct Memory {
    double residentMb = 0;
    double peakMb = 0;
};

Memory memory()
{
    Memory m;
    // Linux reports this process's memory in this file, one "Name: value kB" line per figure.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            m.residentMb = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        if (line.startsWith("VmHWM:"))
            m.peakMb = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return m;
}

/// CPU time the calling thread has used, in nanoseconds: a frame's own work, whatever else
/// the machine is doing.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds folded into one count, e.g. 2 s and 500 ns give 2000000500.
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

/// A photograph-like JPEG of about `kilobytes`: smooth colour fields with fine grain, which
/// compresses like a real picture. Variant `n` differs in colours and grain.
QByteArray photo(int n, int kilobytes)
{
    // A fixed 1024 × 768 canvas, so only the JPEG quality below sets the file size.
    QImage image(1024, 768, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, image.width(), image.height());
    // The hue steps by 37 degrees per variant, wrapping at 360: n = 10 gives 370 % 360 = 10. The
    // second stop is 120 degrees further round and darker.
    gradient.setColorAt(0, QColor::fromHsv((n * 37) % 360, 160, 220));
    gradient.setColorAt(1, QColor::fromHsv((n * 37 + 120) % 360, 200, 90));
    painter.fillRect(image.rect(), gradient);
    // Seeded from the variant, so the same n always gives the same ellipses and grain.
    QRandomGenerator random(quint32(n + 1));
    for (int i = 0; i < 60; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), 120 + random.bounded(120), 80 + random.bounded(170)));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(random.bounded(image.width()), random.bounded(image.height())),
                            20 + random.bounded(160), 20 + random.bounded(120));
    }
    painter.end();
    auto *pixels = reinterpret_cast<QRgb *>(image.bits());
    for (qsizetype i = 0; i < qsizetype(image.width()) * image.height(); ++i) {
        // The upper bound is exclusive, so the grain runs from -18 to 18. The same amount shifts
        // all three channels, and each is clamped to 0..255.
        const int grain = random.bounded(-18, 19);
        const QRgb p = pixels[i];
        pixels[i] = qRgb(std::clamp(qRed(p) + grain, 0, 255), std::clamp(qGreen(p) + grain, 0, 255),
                         std::clamp(qBlue(p) + grain, 0, 255));
    }
    // The quality that comes nearest to the size asked for.
    QByteArray best;
    // Tries 95, 90 and so on down to 20, and keeps the first encoding that fits in the size asked
    // for, which is the highest quality that fits. If none fits, the quality-20 encoding is
    // returned.
    for (int quality = 95; quality >= 20; quality -= 5) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", quality);
        best = bytes;
        if (bytes.size() <= kilobytes * 1024)
            break;
    }
    return best;
}

// A new database holds the nine predefined categories; Pizza is one of the restaurant's own.
const QStringList kCategories{QStringLiteral("Main"),    QStringLiteral("Side"),      QStringLiteral("Meat"),
                              QStringLiteral("Fish"),    QStringLiteral("Vegetable"), QStringLiteral("Soup"),
                              QStringLiteral("Alcohol"), QStringLiteral("Beverage"),  QStringLiteral("Dessert"),
                              QStringLiteral("Pizza")};

/// One device's state over a database in a temporary folder.
struct Restaurant {
    // Declared first, since the database and the preferences file below take their paths from it;
    // members are built in declaration order.
    QTemporaryDir dir;
    DatabaseService db{DatabaseOptions{dir.filePath(QStringLiteral("ordersystem.db")), QStringLiteral("804927"), 1000}};
    SettingsKeyValueStore store{dir.filePath(QStringLiteral("preferences.ini"))};
    PreferencesService prefs{store};
    NoSender sender;
    // Left empty here and made by each run once the database is filled. Because it is declared
    // last, it is destroyed before the database it reads.
    std::unique_ptr<AppState> state;

    // Writes one category and `dishes` dishes, and stops with false at the first write that fails.
    // Photos come from 24 variants made once and shared among the dishes. A dish gets one when its
    // index is a multiple of `photoEvery`; 0 or less means no photos at all.
    bool fill(int dishes, int photoKb, int photoEvery)
    {
        QList<QByteArray> photos;
        for (int i = 0; i < 24; ++i)
            photos << photo(i, photoKb);
        if (!db.addCategory(QStringLiteral("Pizza")).result())
            return false;
        for (int i = 0; i < dishes; ++i) {
            Dish d;
            // The number is padded to three digits: index 0 gives "Dish 001 of the house, slowly
            // cooked".
            d.name = QStringLiteral("Dish %1 of the house, slowly cooked").arg(i + 1, 3, 10, QLatin1Char('0'));
            // One dish in four (indices 1, 5, 9 …) gets a short name instead, e.g. "Dish 2", so
            // that the cards' names vary in length.
            if (i % 4 == 1)
                d.name = QStringLiteral("Dish %1").arg(i + 1);
            // Cycles through all ten categories; index 9 lands on Pizza, which is added above.
            d.category = kCategories.at(i % kCategories.size());
            // Prices repeat every 23 dishes, from 5.00 up to 5 + 22 × 0.75 = 21.50.
            d.price = 5 + (i % 23) * 0.75;
            d.unit = QStringLiteral("plate");
            d.isHot = i % 7 == 0;
            d.noStock = i % 11 == 0;
            // Every fifth dish carries a promotion one unit below its price, with long text to
            // wrap.
            if (i % 5 == 0) {
                d.promoPrice = d.price - 1;
                d.promoInfo = QStringLiteral("Two for one at lunch time, every weekday of the month");
                d.promoPeriod = QStringLiteral("1 to 31 March");
            }
            if (photoEvery > 0 && i % photoEvery == 0)
                d.photo = photos.at(i % photos.size());
            if (!db.addDish(d).result())
                return false;
        }
        return true;
    }
};

/// Waits until `done` holds or `ms` have passed, returning to the event loop in between (so
/// that what views delete later is deleted, as in the app).
QCoro::Task<bool> waitFor(std::function<bool()> done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is checked before any wait, so a condition that already holds returns true
    // without going back to the event loop. The time limit is only looked at while it does not
    // hold.
    while (!done()) {
        if (timer.elapsed() > ms)
            co_return false;
        // A fresh one-shot 1 ms timer on each pass gives the event loop a turn before the next
        // check.
        QTimer tick;
        tick.setSingleShot(true);
        tick.start(1);
        co_await tick;
    }
    co_return true;
}

/// The grid's delegates that lie inside its viewport.
QList<QQuickItem *> visibleCards(QQuickItem *grid)
{
    QList<QQuickItem *> cards;
    // The delegates are children of the grid's content item. Their y positions are in content
    // coordinates, which is why they are compared with contentY.
    auto *content = grid->property("contentItem").value<QQuickItem *>();
    const qreal top = grid->property("contentY").toReal();
    const qreal bottom = top + grid->height();
    for (QQuickItem *item : content->childItems()) {
        if (!item->objectName().startsWith(QLatin1String("dishCard_")) || !item->isVisible())
            continue;
        // Counts a card that is only partly in view, i.e. one that overlaps the band [contentY,
        // contentY + height).
        if (item->y() + item->height() > top && item->y() < bottom)
            cards << item;
    }
    return cards;
}

bool photosIn(const QList<QQuickItem *> &cards)
{
    for (QQuickItem *card : cards) {
        // Cards without a photo do not hold things up, so a list with no photo cards, or no cards
        // at all, passes.
        if (!card->property("hasPhoto").toBool())
            continue;
        auto *image = card->findChild<QQuickItem *>(QStringLiteral("photo"));
        if (!image || image->property("status").toInt() != 1) // Image.Ready
            return false;
    }
    return true;
}

/// The root of every run: the screen inside an item that mirrors for right-to-left languages.
QByteArray rootQml(const QString &screen, const QString &properties, bool rightToLeft)
{
    // %1 turns mirroring on or off, %2 is the screen's type and %3 its extra bindings; for
    // example, the list screen is given `category: "Main"`.
    return QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport Tablebee.Common\nimport Tablebee.Menu\n"
                          "Rectangle { color: Theme.background\n"
                          "  LayoutMirroring.enabled: %1\n  LayoutMirroring.childrenInherit: true\n"
                          "  %2 { objectName: \"screen\"; anchors.fill: parent; %3 } }\n")
        .arg(rightToLeft ? QStringLiteral("true") : QStringLiteral("false"), screen, properties)
        .toUtf8();
}

struct Shell {
    ThemeColors theme;
    ConnectionState connection;
    std::unique_ptr<ConnectionStatus> status;
    Navigation navigation{NavigationRegistry{}};
    QQmlEngine engine;
    QQuickWindow window;

    // Hands the QML singletons pointers to this object's members and to the restaurant's state.
    // The state must therefore be made before the Shell, and the Shell must outlive every screen
    // it shows. Everything is provided before the engine creates a component.
    Shell(Restaurant &restaurant, bool dark)
    {
        theme.setDark(dark);
        ThemeForeign::provide(&theme);
        ConnectionStateForeign::provide(&connection);
        status = std::make_unique<ConnectionStatus>(connection);
        ConnectionStatusForeign::provide(status.get());
        NavigationForeign::provide(&navigation);
        AppStateForeign::provide(restaurant.state.get());
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        preloadIcons(engine); // as the app does at its start
        // The engine takes ownership of the provider. The lambda captures the database by
        // reference, so the Restaurant must outlive the engine. A failed read becomes an empty
        // optional, meaning no photo.
        engine.addImageProvider(QLatin1String(DishPhotoProvider::kProviderId),
                                new DishPhotoProvider([&db = restaurant.db](qint64 id) {
                                    return db.getDishPhoto(id).then([](const Result<std::optional<QByteArray>> &p) {
                                        return p ? *p : std::optional<QByteArray>();
                                    });
                                }));
    }

    /// Makes the screen the window's content; the item, or null (with the errors printed).
    QQuickItem *show(const QByteArray &qml, QSize size)
    {
        QQmlComponent component(&engine);
        // The URL only names the component, for resolving relative paths and for error messages;
        // the QML itself comes from `qml`.
        component.setData(qml, QUrl(QStringLiteral("qrc:/bench/Root.qml")));
        auto *root = qobject_cast<QQuickItem *>(component.create());
        if (!root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return nullptr;
        }
        // Only the visual parent is set. The item stays the caller's to delete, which the runs do
        // before showing the next screen.
        root->setParentItem(window.contentItem());
        root->setSize(size);
        window.resize(size);
        window.show();
        return root;
    }
};

QCoro::Task<int> runBench(const QCommandLineParser &options)
{
    QTranslator english;
    // Without the catalogue, the run goes on with the untranslated strings.
    if (english.load(QStringLiteral(TABLEBEE_CATALOGUES "/tablebee_en.qm")))
        QCoreApplication::installTranslator(&english);
    const int dishes = options.value(QStringLiteral("dishes")).toInt();
    const QSize size(options.value(QStringLiteral("width")).toInt(), options.value(QStringLiteral("height")).toInt());
    const int step = options.value(QStringLiteral("step")).toInt();

    Restaurant restaurant;
    QElapsedTimer filling;
    filling.start();
    // A photoEvery of 1 gives every dish a photo.
    if (!restaurant.fill(dishes, options.value(QStringLiteral("photo-kb")).toInt(), 1))
        co_return 1;
    // Counted from the sizes alone: reading every photo here would raise the peak measured below.
    qint64 photoBytes = 0;
    for (const Dish &d : restaurant.db.getMenuDishes().result().value())
        photoBytes += d.photoVersion();
    std::printf("menu: %d dishes, photos %.0f KB on average (%.1f MB), database filled in %.1f s\n", dishes,
                double(photoBytes) / dishes / 1024, double(photoBytes) / 1024 / 1024, filling.elapsed() / 1000.0);
    std::printf("window: %d x %d, platform %s\n", size.width(), size.height(),
                qPrintable(QGuiApplication::platformName()));
    // The database is reopened cold, as at the start of a shift.
    restaurant.db.close().waitForFinished();
    if (options.isSet(QStringLiteral("phases"))) {
        QElapsedTimer t;
        t.start();
        // Opened, listed, and closed again, so that the timed state below still starts on a
        // database that has not been opened.
        restaurant.db.open().waitForFinished();
        const qint64 opened = t.nsecsElapsed();
        const auto listed = restaurant.db.getMenuDishes().result();
        const qint64 menuListed = t.nsecsElapsed();
        const auto withPhotos = restaurant.db.getAllDishes().result();
        std::printf("the database alone: open %.0f ms, listing the menu %.0f ms (with every photo's bytes, as a "
                    "full sync reads it: %.0f ms)\n",
                    opened / 1e6, (menuListed - opened) / 1e6, (t.nsecsElapsed() - menuListed) / 1e6);
        restaurant.db.close().waitForFinished();
    }
    const Memory before = memory();

    QElapsedTimer clock;
    clock.start();
    // The clock starts just before the state, so every time below runs from making the state.
    restaurant.state = std::make_unique<AppState>(restaurant.db, restaurant.sender, restaurant.prefs);
    qint64 listedAt = -1;
    // Only the first refresh is recorded: the time the menu first arrived from the database.
    QObject::connect(&restaurant.state->dishes(), &Notifier::refreshed, &restaurant.db,
                     [&] { listedAt = clock.nsecsElapsed(); }, Qt::SingleShotConnection);
    Shell shell(restaurant, false);
    qint64 cardsAt = -1;
    qint64 photosAt = -1;
    QQuickItem *grid = nullptr;
    QList<qint64> swaps;
    qint64 swapCpu = 0;
    // Records every swap's time and the thread CPU reading at that swap. The first frame showing
    // any card sets cardsAt. The first later frame in which every visible photo card has its image
    // ready sets photosAt. Until the grid is found, only the swap times are kept.
    QObject::connect(&shell.window, &QQuickWindow::frameSwapped, &shell.window, [&] {
        const qint64 now = clock.nsecsElapsed();
        swapCpu = threadCpuNs();
        swaps << now;
        if (!grid)
            return;
        const QList<QQuickItem *> cards = visibleCards(grid);
        if (cardsAt < 0 && !cards.isEmpty())
            cardsAt = now;
        if (cardsAt >= 0 && photosAt < 0 && photosIn(cards))
            photosAt = now;
    });
    QQuickItem *root = shell.show(rootQml(QStringLiteral("AllDishesScreen"), {}, false), size);
    if (!root)
        co_return 1;
    grid = root->findChild<QQuickItem *>(QStringLiteral("dishGrid"));
    // Waits up to 10 s for a first frame, so that the renderer can be asked about below; the
    // result is not used.
    auto shown = waitFor([&] { return !swaps.isEmpty(); }, 10000);
    co_await shown;
    std::printf("renderer: %s\n",
                shell.window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software"
                                                                                                 : "hardware interface");
    auto firstScreen = waitFor([&] { return photosAt >= 0; }, 60000);
    if (!co_await firstScreen) {
        std::fprintf(stderr, "the first screen of cards did not come\n");
        co_return 1;
    }
    const Memory first = memory();
    std::printf("first screen of cards: %.0f ms (%lld cards; the menu listed at %.0f ms), its photos in: %.0f ms\n",
                cardsAt / 1e6, qlonglong(visibleCards(grid).size()), listedAt / 1e6, photosAt / 1e6);
    std::printf("memory: %.0f MB before the screen, %.0f MB at the first screen\n", before.residentMb,
                first.residentMb);
    if (options.isSet(QStringLiteral("phases"))) {
        // Gives glibc's freed heap pages back to the system, to show how much of the resident size
        // is only held free.
        malloc_trim(0);
        std::printf("  after giving freed memory back to the system: %.0f MB\n", memory().residentMb);
    }

    // Scrolling to the end, one step a frame: each frame timed from the change of position
    // to its swap.
    QList<double> frames;
    QList<double> framesCpu;
    qreal y = grid->property("contentY").toReal();
    // The swaps so far, so that each step waits for a swap that comes after its own change of
    // position.
    int lastSwaps = int(swaps.size());
    while (true) {
        // The largest contentY the grid allows. It is read anew on each step, since the content
        // height can change as delegates are made while scrolling.
        const qreal target = grid->property("contentHeight").toReal() + grid->property("originY").toReal()
            - grid->height() + grid->property("bottomMargin").toReal();
        if (y >= target)
            break;
        // The last step is cut short to land on the end: with y = 9950, a target of 9980 and a
        // step of 40, y becomes 9980.
        y = std::min(target, y + step);
        const qint64 started = clock.nsecsElapsed();
        const qint64 startedCpu = threadCpuNs();
        grid->setProperty("contentY", y);
        shell.window.update();
        auto swapped = waitFor([&] { return swaps.size() > lastSwaps; }, 5000);
        // A frame that does not come within 5 s ends the scroll, and the frames timed so far are
        // kept.
        if (!co_await swapped)
            break;
        lastSwaps = int(swaps.size());
        // If more than one frame swapped during the wait, the time runs to the latest one.
        frames << (swaps.constLast() - started) / 1e6;
        framesCpu << (swapCpu - startedCpu) / 1e6;
    }
    // Photos still on their way after the last step.
    auto lastPhotos = waitFor([&] { return photosIn(visibleCards(grid)); }, 10000);
    co_await lastPhotos;
    const Memory scrolled = memory();
    // Checked before the sorted lists are read, since constLast and at need at least one frame.
    if (frames.isEmpty()) {
        std::fprintf(stderr, "no frames while scrolling\n");
        co_return 1;
    }
    QList<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    // The mean is taken over the frames in order; sorting does not change it.
    const double mean = std::accumulate(frames.cbegin(), frames.cend(), 0.0) / frames.size();
    std::printf("scroll to the end (%.0f px, %lld frames of %d px): longest frame %.1f ms, 99th percentile %.1f ms, "
                "mean %.1f ms\n",
                y, qlonglong(frames.size()), step, sorted.constLast(), sorted.at(qsizetype(sorted.size() * 0.99)),
                mean);
    // This list always holds as many entries as the frames, so it is not empty here either.
    std::sort(framesCpu.begin(), framesCpu.end());
    std::printf("  the UI thread's own work in a frame: longest %.1f ms, 99th percentile %.1f ms\n",
                framesCpu.constLast(), framesCpu.at(qsizetype(framesCpu.size() * 0.99)));
    std::printf("memory: %.0f MB after scrolling, peak %.0f MB\n", scrolled.residentMb, scrolled.peakMb);

    // The screen made again over the menu already loaded (the tab opened a second time, the
    // window's language changed): its own cost, without the listing.
    delete root;
    // The grid belonged to the deleted root. It is cleared before the event loop runs again, so
    // the swap handler skips the card checks until the new grid is found.
    grid = nullptr;
    // Reset so the handler records the new screen's times. Those are still read on the same clock,
    // which is why `again` is subtracted from them below.
    cardsAt = photosAt = -1;
    const qint64 again = clock.nsecsElapsed();
    root = shell.show(rootQml(QStringLiteral("AllDishesScreen"), {}, false), size);
    grid = root->findChild<QQuickItem *>(QStringLiteral("dishGrid"));
    auto secondScreen = waitFor([&] { return photosAt >= 0; }, 60000);
    if (!co_await secondScreen)
        co_return 1;
    std::printf("over the loaded menu: first screen of cards %.0f ms, its photos in %.0f ms\n",
                (cardsAt - again) / 1e6, (photosAt - again) / 1e6);
    co_return 0;
}

/// Pictures of the four screens over a small menu, for looking at them.
QCoro::Task<int> runScreenshots(const QCommandLineParser &options)
{
    const QString dir = options.value(QStringLiteral("screenshots"));
    const QString locale = options.value(QStringLiteral("locale"));
    // Any other value of --theme gives the light theme.
    const bool dark = options.value(QStringLiteral("theme")) == QLatin1String("dark");
    QDir().mkpath(dir);
    QTranslator catalogue;
    if (!catalogue.load(QStringLiteral(TABLEBEE_CATALOGUES "/tablebee_%1.qm").arg(locale))) {
        std::fprintf(stderr, "no catalogue for %s\n", qPrintable(locale));
        // Exit code 2 tells a missing language apart from a failed run, which returns 1.
        co_return 2;
    }
    QCoreApplication::installTranslator(&catalogue);
    QLocale::setDefault(QLocale(locale));
    // For a right-to-left locale, every screen is shown inside the mirroring root.
    const bool rightToLeft = QLocale(locale).textDirection() == Qt::RightToLeft;

    Restaurant restaurant;
    // 14 dishes with 60 KB photos on every third one: indices 0, 3, 6, 9 and 12.
    if (!restaurant.fill(14, 60, 3))
        co_return 1;
    restaurant.state = std::make_unique<AppState>(restaurant.db, restaurant.sender, restaurant.prefs);
    Shell shell(restaurant, dark);
    // The condition never holds, so each shot waits the full 700 ms for photos and animations to
    // settle before grabbing. For example, this writes DIR/menu-all-480-en-light.png.
    const auto shoot = [&](QString name) -> QCoro::Task<void> {
        auto settling = waitFor([] { return false; }, 700);
        co_await settling;
        const QString file = QStringLiteral("%1/menu-%2-%3-%4.png")
                                 .arg(dir, name, locale, dark ? QStringLiteral("dark") : QStringLiteral("light"));
        shell.window.grabWindow().save(file);
        std::printf("%s\n", qPrintable(file));
    };
    // The id of the first dish, in the state's list, whose promotion state matches `promo` and
    // that has a photo; -1 when there is none. In fill, index 0 is the only dish given both a
    // photo and promotion fields.
    const auto firstId = [&](bool promo) {
        for (const Dish &d : restaurant.state->dishes().items())
            if (d.hasActivePromotion() == promo && d.hasPhoto())
                return *d.id;
        return qint64(-1);
    };

    // A narrow and a wide window. The drawer shots are taken only at the narrow width.
    const QSize sizes[] = {QSize(480, 860), QSize(1000, 720)};
    for (const QSize size : sizes) {
        QQuickItem *root = shell.show(rootQml(QStringLiteral("AllDishesScreen"), {}, rightToLeft), size);
        if (!root)
            co_return 1;
        auto shot1 = shoot(QStringLiteral("all-%1").arg(size.width()));
        co_await shot1;
        if (size.width() == 480) {
            QMetaObject::invokeMethod(root->findChild<QObject *>(QStringLiteral("categoryDrawer")), "open");
            auto shot2 = shoot(QStringLiteral("drawer"));
            co_await shot2;
            // Filters the all-dishes screen to one category before the drawer closes, for the next
            // picture.
            root->findChild<QQuickItem *>(QStringLiteral("screen"))->setProperty("selectedCategory", "Main");
            QMetaObject::invokeMethod(root->findChild<QObject *>(QStringLiteral("categoryDrawer")), "close");
            auto shot3 = shoot(QStringLiteral("all-main"));
            co_await shot3;
        }
        delete root;
        root = shell.show(rootQml(QStringLiteral("DishCategoriesScreen"), {}, rightToLeft), size);
        auto shot4 = shoot(QStringLiteral("categories-%1").arg(size.width()));
        co_await shot4;
        delete root;
    }
    QQuickItem *root = shell.show(rootQml(QStringLiteral("DishListScreen"), QStringLiteral("category: \"Main\""),
                                          rightToLeft),
                                  QSize(480, 860));
    auto shot5 = shoot(QStringLiteral("list"));
    co_await shot5;
    delete root;
    root = shell.show(rootQml(QStringLiteral("DishDetailScreen"), QStringLiteral("dishId: %1").arg(firstId(true)),
                              rightToLeft),
                      QSize(480, 860));
    auto shot6 = shoot(QStringLiteral("detail-promo"));
    co_await shot6;
    auto *flick = root->findChild<QQuickItem *>(QStringLiteral("detailFlickable"));
    // Scrolled down past the top of the detail, for the picture of its collapsed header.
    flick->setProperty("contentY", 600);
    auto shot7 = shoot(QStringLiteral("detail-collapsed"));
    co_await shot7;
    delete root;
    root = shell.show(rootQml(QStringLiteral("DishDetailScreen"), QStringLiteral("dishId: %1").arg(firstId(false)),
                              rightToLeft),
                      QSize(480, 560));
    auto shot8 = shoot(QStringLiteral("detail-plain"));
    co_await shot8;
    delete root;
    co_return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Runs without a display unless a platform is set in the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Set before any QML is loaded, since the style is fixed once Controls are imported.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("dishes"), QStringLiteral("Dishes on the menu."), QStringLiteral("n"), QStringLiteral("500")});
    parser.addOption({QStringLiteral("photo-kb"), QStringLiteral("Size of each photo."), QStringLiteral("kb"), QStringLiteral("150")});
    parser.addOption({QStringLiteral("width"), QStringLiteral("Window width."), QStringLiteral("px"), QStringLiteral("1280")});
    parser.addOption({QStringLiteral("height"), QStringLiteral("Window height."), QStringLiteral("px"), QStringLiteral("800")});
    parser.addOption({QStringLiteral("step"), QStringLiteral("Scroll per frame."), QStringLiteral("px"), QStringLiteral("40")});
    parser.addOption({QStringLiteral("screenshots"), QStringLiteral("Write pictures of the screens."), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("locale"), QStringLiteral("Language of the pictures."), QStringLiteral("code"),
                      QStringLiteral("en")});
    parser.addOption({QStringLiteral("theme"), QStringLiteral("light or dark."), QStringLiteral("mode"),
                      QStringLiteral("light")});
    parser.addOption({QStringLiteral("phases"), QStringLiteral("Also time the database's listing alone.")});
    parser.addOption({QStringLiteral("renderer"),
                      QStringLiteral("software, or default for the platform's own (OpenGL under X)."),
                      QStringLiteral("name"), QStringLiteral("software")});
    parser.process(app);
    // Has to be chosen before any window exists; the Shell's window is made later, inside the run.
    if (parser.value(QStringLiteral("renderer")) == QLatin1String("software"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    int code = 0;
    // The coroutine starts at once and runs until its first wait; the event loop started below
    // drives the rest. When the run finishes, its result becomes the exit code and the loop is
    // ended.
    [](const QCommandLineParser &options, int &code) -> QCoro::Task<void> {
        auto running = options.isSet(QStringLiteral("screenshots")) ? runScreenshots(options) : runBench(options);
        code = co_await running;
        QCoreApplication::exit(code);
    }(parser, code);
    app.exec();
    return code;
}

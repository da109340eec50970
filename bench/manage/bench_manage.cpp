// The administrator's screens over a large menu: a real database in a temporary folder holding
// --dishes dishes (500), each with a photo of about 150 KB, in an offscreen window of
// --width × --height (1280 × 800), Qt Quick's software renderer. Prints:
//   - dish management with every category open: the time from making the state and the screen
//     to the first frame showing rows, and to the frame where their photos are in; then the
//     frames while scrolling to the end --step px (40) a frame: the longest, the 99th
//     percentile and the mean (from the change of position to the frame swapped);
//   - the dish editor given a --megapixels (12) JPEG: the time from the pick to the scaled
//     preview shown, and the longest pause of the UI thread meanwhile (the gaps between the
//     ticks of a 2 ms timer, and between frames while the busy indicator turns).
#include "app_state.h"
#include "connection_status.h"
#include "dish_photo_provider.h"
#include "fake_sender.h"
#include "manage_station.h"
#include "memory_store.h"
#include "navigation.h"
#include "screen_plugins.h"
#include "state_foreign.h"
#include "theme_colors.h"

#include "database/database_service.h"
#include "preferences/preferences_service.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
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
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>

using namespace tablebee;

namespace {

/// A photograph-like picture: smooth colour fields with fine grain, which compresses like a
/// real photo.
QImage picture(QSize size, int n)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    // The two ends of the gradient take hues 120 degrees apart that step by 37 with n, so n = 2
    // gives 74 at the top left and 194 at the bottom right, and each of the 24 menu photos gets
    // its own colours.
    gradient.setColorAt(0, QColor::fromHsv((n * 37) % 360, 160, 220));
    gradient.setColorAt(1, QColor::fromHsv((n * 37 + 120) % 360, 200, 90));
    painter.fillRect(image.rect(), gradient);
    // Seeded from n, so the same n draws the same ellipses and grain on every run, and the figures
    // can be compared between runs.
    QRandomGenerator random(quint32(n + 1));
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), 120 + random.bounded(120), 80 + random.bounded(170)));
        // Each ellipse's radii are a small floor plus a random part of up to a sixth of the side;
        // at 1024 × 768 that is 20 to 189 px across and 19 to 146 px down.
        painter.drawEllipse(QPoint(random.bounded(size.width()), random.bounded(size.height())),
                            size.width() / 50 + random.bounded(size.width() / 6), size.height() / 40 + random.bounded(size.height() / 6));
    }
    // The painter is ended before the raw pixels are edited, so the grain is laid over the
    // finished drawing.
    painter.end();
    // In a 32-bit format each scan line is exactly width × 4 bytes with no padding, so the whole
    // picture can be walked as width × height consecutive QRgb values.
    auto *pixels = reinterpret_cast<QRgb *>(image.bits());
    for (qsizetype i = 0; i < qsizetype(size.width()) * size.height(); ++i) {
        // One grain value per pixel is added to all three channels, so it shifts brightness
        // without tinting, and the result is clamped: red 250 with grain +12 stays at 255.
        const int grain = random.bounded(-18, 19);
        const QRgb p = pixels[i];
        pixels[i] = qRgb(std::clamp(qRed(p) + grain, 0, 255), std::clamp(qGreen(p) + grain, 0, 255),
                         std::clamp(qBlue(p) + grain, 0, 255));
    }
    return image;
}

QByteArray jpeg(const QImage &image, int quality)
{
    // The encoded JPEG stays in memory as bytes, which is the form the dishes' photos are stored
    // in.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

// Ten category names; fill deals dish i into category i % 10, so dish 23 is filed under Meat.
const QStringList kCategories{QStringLiteral("Main"),    QStringLiteral("Side"),      QStringLiteral("Meat"),
                              QStringLiteral("Fish"),    QStringLiteral("Vegetable"), QStringLiteral("Soup"),
                              QStringLiteral("Alcohol"), QStringLiteral("Beverage"),  QStringLiteral("Dessert"),
                              QStringLiteral("Pizza")};

// Members are made in declaration order, so the temporary folder exists before the database path
// is taken from it; state and station are made later, in runBench, after filling.
struct Restaurant {
    QTemporaryDir dir;
    DatabaseService db{DatabaseOptions{dir.filePath(QStringLiteral("ordersystem.db")), QStringLiteral("804927"), 1000}};
    testing::MemoryStore store;
    PreferencesService prefs{store};
    testing::FakeSender sender;
    std::unique_ptr<AppState> state;
    std::unique_ptr<ManageStation> station;

    // Encodes 24 photos at 1024 × 768 and quality 60, then shares them out, so dish i gets photo i
    // % 24. It stops with false at the first failed insert.
    bool fill(int dishes)
    {
        QList<QByteArray> photos;
        for (int i = 0; i < 24; ++i)
            photos << jpeg(picture({1024, 768}, i), 60);
        if (!db.addCategory(QStringLiteral("Pizza")).result())
            return false;
        for (int i = 0; i < dishes; ++i) {
            Dish d;
            // The number is zero-padded to three digits, so index 0 is named "Dish 001 …".
            d.name = QStringLiteral("Dish %1 of the house, slowly cooked").arg(i + 1, 3, 10, QLatin1Char('0'));
            d.category = kCategories.at(i % kCategories.size());
            // Prices cycle through 23 steps of 0.75: dish 22 costs 5 + 22 × 0.75 = 21.5. Every
            // fifth dish also has a promotion price one lower.
            d.price = 5 + (i % 23) * 0.75;
            d.unit = QStringLiteral("plate");
            d.isHot = i % 7 == 0;
            d.noStock = i % 11 == 0;
            if (i % 5 == 0)
                d.promoPrice = d.price - 1;
            d.photo = photos.at(i % photos.size());
            if (!db.addDish(d).result())
                return false;
        }
        return true;
    }
};

// Checks done() before each wait, so a condition that is already true returns at once without
// yielding. Otherwise it sleeps about 1 ms on a single-shot timer, which leaves the event loop
// free to render, and tries again. It gives false once more than ms have passed. Given a condition
// that is never true, it is a plain pause.
QCoro::Task<bool> waitFor(std::function<bool()> done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            co_return false;
        QTimer tick;
        tick.setSingleShot(true);
        tick.start(1);
        co_await tick;
    }
    co_return true;
}

/// The dish rows inside the list's viewport.
QList<QQuickItem *> visibleRows(QQuickItem *list)
{
    // Only direct children of the list's content item are looked at, and only visible ones named
    // "dish_…".
    QList<QQuickItem *> rows;
    auto *content = list->property("contentItem").value<QQuickItem *>();
    const qreal top = list->property("contentY").toReal();
    const qreal bottom = top + list->height();
    for (QQuickItem *item : content->childItems()) {
        if (!item->objectName().startsWith(QLatin1String("dish_")) || !item->isVisible())
            continue;
        // A row counts if any part of it overlaps the viewport: with contentY 400 and height 800,
        // a row counts when its bottom is past 400 and its top is above 1200.
        if (item->y() + item->height() > top && item->y() < bottom)
            rows << item;
    }
    return rows;
}

// True when every row's inner "photo" image has status 1. An empty list of rows also gives true,
// which is why the caller first waits for rows to appear.
bool photosIn(const QList<QQuickItem *> &rows)
{
    for (QQuickItem *row : rows) {
        auto *image = row->findChild<QQuickItem *>(QStringLiteral("photo"));
        auto *shown = image ? image->findChild<QQuickItem *>(QStringLiteral("photo")) : nullptr;
        if (!shown || shown->property("status").toInt() != 1) // Image.Ready
            return false;
    }
    return true;
}

// Registers every singleton the Manage screens use before the engine loads any QML. It needs the
// restaurant's state and station to exist already.
struct Shell {
    ThemeColors theme;
    ConnectionState connection;
    std::unique_ptr<ConnectionStatus> status;
    Navigation navigation{NavigationRegistry{}};
    QQmlEngine engine;
    QQuickWindow window;

    explicit Shell(Restaurant &restaurant)
    {
        ThemeForeign::provide(&theme);
        ConnectionStateForeign::provide(&connection);
        status = std::make_unique<ConnectionStatus>(connection);
        ConnectionStatusForeign::provide(status.get());
        NavigationForeign::provide(&navigation);
        AppStateForeign::provide(restaurant.state.get());
        ManageStationForeign::provide(restaurant.station.get());
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The provider reads photos by dish id from the database. A failed read or a dish without
        // a photo becomes an empty optional. It holds the database by reference, so the restaurant
        // must outlive the engine, as it does in runBench.
        engine.addImageProvider(QLatin1String(DishPhotoProvider::kProviderId),
                                new DishPhotoProvider([&db = restaurant.db](qint64 id) {
                                    return db.getDishPhoto(id).then([](const Result<std::optional<QByteArray>> &p) {
                                        return p ? *p : std::optional<QByteArray>();
                                    });
                                }));
    }

    QQuickItem *show(const QString &screen, const QString &properties, QSize size)
    {
        // Wraps the named screen in a themed Rectangle and splices the given property text into
        // it. The objectName "screen" is how the editor screen is found later.
        const QByteArray qml = QStringLiteral("import QtQuick\nimport Tablebee.Common\nimport Tablebee.Manage\n"
                                              "Rectangle { color: Theme.background\n"
                                              "  %1 { objectName: \"screen\"; anchors.fill: parent; %2 } }\n")
                                   .arg(screen, properties)
                                   .toUtf8();
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/bench/Root.qml")));
        // The root is made without a QObject parent, so the caller deletes it.
        auto *root = qobject_cast<QQuickItem *>(component.create());
        if (!root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return nullptr;
        }
        root->setParentItem(window.contentItem());
        root->setSize(size);
        // The window is resized to the screen's size and shown on each call.
        window.resize(size);
        window.show();
        return root;
    }
};

// Returns the largest step between consecutive nanosecond stamps, in ms: stamps 0, 2e6 and 9e6
// give 7.0. With fewer than two stamps it gives 0.
double longest(const QList<qint64> &stamps)
{
    qint64 gap = 0;
    for (qsizetype i = 1; i < stamps.size(); ++i)
        gap = std::max(gap, stamps.at(i) - stamps.at(i - 1));
    return gap / 1e6;
}

QCoro::Task<int> runBench(const QCommandLineParser &options)
{
    // If the catalogue does not load, the screens show their untranslated text. The translator
    // lives for the whole run in the coroutine frame.
    QTranslator english;
    if (english.load(QStringLiteral(TABLEBEE_CATALOGUES "/tablebee_en.qm")))
        QCoreApplication::installTranslator(&english);
    const int dishes = options.value(QStringLiteral("dishes")).toInt();
    const QSize size(options.value(QStringLiteral("width")).toInt(), options.value(QStringLiteral("height")).toInt());
    const int step = options.value(QStringLiteral("step")).toInt();

    Restaurant restaurant;
    if (!restaurant.fill(dishes))
        co_return 1;
    std::printf("menu: %d dishes in %lld categories, each with a photo; window %d x %d\n", dishes,
                qlonglong(kCategories.size()), size.width(), size.height());
    // The close is waited on before the clock starts, so none of the filling overlaps the timed
    // part.
    restaurant.db.close().waitForFinished();

    // The clock starts before the state and station are made, so the times for first rows and
    // photos include making them.
    QElapsedTimer clock;
    clock.start();
    restaurant.state = std::make_unique<AppState>(restaurant.db, restaurant.sender, restaurant.prefs);
    restaurant.station = std::make_unique<ManageStation>(*restaurant.state, restaurant.db);
    Shell shell(restaurant);
    QList<qint64> swaps;
    QQuickItem *list = nullptr;
    qint64 rowsAt = -1;
    qint64 photosAt = -1;
    // Stamps every swap. Once the list is known, it records the first frame showing rows and the
    // first frame whose visible rows all have their photos; -1 means "not yet".
    QObject::connect(&shell.window, &QQuickWindow::frameSwapped, &shell.window, [&] {
        const qint64 now = clock.nsecsElapsed();
        swaps << now;
        if (!list)
            return;
        const QList<QQuickItem *> rows = visibleRows(list);
        if (rowsAt < 0 && !rows.isEmpty())
            rowsAt = now;
        if (rowsAt >= 0 && photosAt < 0 && photosIn(rows))
            photosAt = now;
    });
    QQuickItem *root = shell.show(QStringLiteral("DishManagementScreen"), QStringLiteral("expandAll: true"), size);
    if (!root)
        co_return 1;
    // If no "groups" item is found, list stays null, the frame callback never checks rows, and the
    // wait below fails after 60 s.
    list = root->findChild<QQuickItem *>(QStringLiteral("groups"));
    auto shown = waitFor([&] { return photosAt >= 0; }, 60000);
    if (!co_await shown) {
        std::fprintf(stderr, "the dish rows did not come\n");
        co_return 1;
    }
    std::printf("dish management, every category open: first rows %.0f ms, their photos in %.0f ms (%lld rows)\n",
                rowsAt / 1e6, photosAt / 1e6, qlonglong(visibleRows(list).size()));

    QList<double> frames;
    qreal y = list->property("contentY").toReal();
    qsizetype lastSwaps = swaps.size();
    while (true) {
        // This is the largest contentY. It is read again on every step, so the loop ends against
        // the current content height. For example, a content height of 20000 and a height of 800
        // give 19200, which is 480 steps of 40 px from 0.
        const qreal target = list->property("contentHeight").toReal() + list->property("originY").toReal()
            - list->height() + list->property("bottomMargin").toReal();
        if (y >= target)
            break;
        // The last step is clamped to the target, so y ends exactly at the end, and the next check
        // breaks the loop.
        y = std::min(target, y + step);
        const qint64 started = clock.nsecsElapsed();
        list->setProperty("contentY", y);
        shell.window.update();
        // Waits for one more swap than before. A 5 s timeout ends the scrolling early with the
        // frames measured so far.
        auto swapped = waitFor([&] { return swaps.size() > lastSwaps; }, 5000);
        if (!co_await swapped)
            break;
        lastSwaps = swaps.size();
        frames << (swaps.constLast() - started) / 1e6;
    }
    if (frames.isEmpty()) {
        std::fprintf(stderr, "no frames while scrolling\n");
        co_return 1;
    }
    QList<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    // The percentile index is size × 0.99 truncated, always below size: 480 frames give index 475,
    // and 50 frames give the last one.
    std::printf("scroll to the end (%.0f px, %lld frames of %d px): longest frame %.1f ms, 99th percentile %.1f ms, "
                "mean %.1f ms\n",
                y, qlonglong(frames.size()), step, sorted.constLast(), sorted.at(qsizetype(sorted.size() * 0.99)),
                std::accumulate(frames.cbegin(), frames.cend(), 0.0) / frames.size());
    // The root is deleted next, so the frame callback must stop reading its rows first.
    list = nullptr; // the frame counter no longer looks at it
    delete root;

    // The editor takes a large photo.
    const int megapixels = options.value(QStringLiteral("megapixels")).toInt();
    // Gives a 4:3 picture of about the requested area: 12 megapixels gives width 4000 and height
    // 3000.
    const int width = int(std::sqrt(megapixels * 1e6 * 4 / 3));
    const QSize photoSize(width, width * 3 / 4);
    const QString path = restaurant.dir.filePath(QStringLiteral("large.jpg"));
    if (!picture(photoSize, 7).save(path, "JPEG", 92)) {
        std::fprintf(stderr, "could not write the photo\n");
        co_return 1;
    }
    std::printf("photo: %d x %d JPEG, %.1f MB\n", photoSize.width(), photoSize.height(),
                QFileInfo(path).size() / 1024.0 / 1024.0);
    QQuickItem *editorRoot = shell.show(QStringLiteral("DishEditorScreen"), QStringLiteral("dishId: -1"), size);
    if (!editorRoot)
        co_return 1;
    // A pause of 500 ms, since the condition is never true, to let the editor settle before
    // measuring.
    auto settled = waitFor([] { return false; }, 500);
    co_await settled;
    auto *screen = editorRoot->findChild<QObject *>(QStringLiteral("screen"));
    auto *editor = screen->property("editor").value<QObject *>();
    auto *preview = editorRoot->findChild<QQuickItem *>(QStringLiteral("photo"));
    QList<qint64> ticks;
    // A precise 2 ms timer; a gap much wider than 2 ms between its ticks means the UI thread was
    // busy. The swaps are cleared and the first tick is the pick itself, so both gaps count only
    // from the pick.
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] { ticks << clock.nsecsElapsed(); });
    ticker.start(2);
    swaps.clear();
    const qint64 picked = clock.nsecsElapsed();
    ticks << picked;
    QMetaObject::invokeMethod(editor, "choosePhoto", Q_ARG(QUrl, QUrl::fromLocalFile(path)));
    // Done when the preview image is ready and visible. A frame drawn after the pick is then
    // awaited for at most 5 s, and that result is not checked.
    auto previewed = waitFor([&] { return preview->property("status").toInt() == 1 && preview->isVisible(); }, 60000);
    if (!co_await previewed) {
        std::fprintf(stderr, "the preview did not come\n");
        co_return 1;
    }
    auto drawn = waitFor([&] { return !swaps.isEmpty() && swaps.constLast() > picked; }, 5000);
    co_await drawn;
    const qint64 shownAt = clock.nsecsElapsed();
    ticker.stop();
    std::printf("editor: %d-megapixel photo to its scaled preview %.0f ms; longest UI-thread pause %.1f ms "
                "(timer), longest gap between frames %.1f ms (%lld frames)\n",
                megapixels, (shownAt - picked) / 1e6, longest(ticks), longest(swaps), qlonglong(swaps.size()));
    co_return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // An offscreen platform is used only when none is set in the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The graphics API and the style are set before the application and any QML exist, so every
    // window uses them.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("dishes"), QStringLiteral("Dishes in the menu."), QStringLiteral("n"), QStringLiteral("500")});
    parser.addOption({QStringLiteral("width"), QStringLiteral("Window width."), QStringLiteral("px"), QStringLiteral("1280")});
    parser.addOption({QStringLiteral("height"), QStringLiteral("Window height."), QStringLiteral("px"), QStringLiteral("800")});
    parser.addOption({QStringLiteral("step"), QStringLiteral("Scroll step a frame."), QStringLiteral("px"), QStringLiteral("40")});
    parser.addOption({QStringLiteral("megapixels"), QStringLiteral("Size of the photo picked."), QStringLiteral("n"),
                      QStringLiteral("12")});
    parser.process(app);
    // The result stays 1 unless the run finishes. The coroutine starts at once, continues inside
    // app.exec(), and ends the loop with its own result.
    int result = 1;
    (void)[](const QCommandLineParser &p, int &r) -> QCoro::Task<void> {
        auto running = runBench(p);
        r = co_await running;
        QCoreApplication::exit(r);
    }(parser, result);
    app.exec();
    return result;
}

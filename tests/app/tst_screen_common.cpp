// The C++ behind the shared screen pieces: the layout and badge rules, the navigation registry,
// the connection status texts in several languages, and the dish photo provider.

#include "connection_status.h"
#include "dish_photo_provider.h"
#include "navigation.h"
#include "screen_rules.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace tablebee;

namespace {

// Encodes a single-colour image of the given size as PNG bytes, the form in which the photo source
// hands photos to the provider.
QByteArray png(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// Asks the provider as QML's loader would and waits for the answer.
QImage fetch(DishPhotoProvider &provider, const QString &id, QSize size)
{
    // The response is owned here and deleted on return. Waiting on its finished signal runs the
    // event loop until the provider answers.
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, size));
    QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
    // If no answer comes within two seconds the result is a null image, which then fails the
    // caller's size comparison.
    if (!finished.wait(2000))
        return {};
    // The caller owns the texture factory, so it is freed here. A missing factory also gives a
    // null image.
    std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
    return factory ? factory->image() : QImage();
}

// Only the size and the top-left and bottom-right pixels are compared with the provider's
// placeholder grey.
bool isPlaceholder(const QImage &image, QSize size)
{
    return image.size() == size && image.pixel(0, 0) == DishPhotoProvider::kPlaceholderGrey
           && image.pixel(size.width() - 1, size.height() - 1) == DishPhotoProvider::kPlaceholderGrey;
}

// One home page, two stations (waiter with two pages and one extra page, cook with one page) and
// one pieces page. The tour test below expects their names in exactly this order, with each
// station page named role-page.
NavigationRegistry sampleRegistry()
{
    return {
        {QStringLiteral("roleSelection"), QStringLiteral("qrc:/Home.qml"), {}},
        {
            {QStringLiteral("waiter"), QStringLiteral("roleWaiter"),
             {{QStringLiteral("login"), QStringLiteral("qrc:/Login.qml"), {}},
              {QStringLiteral("menu"), QStringLiteral("qrc:/Menu.qml"), {{QStringLiteral("tab"), 1}}}},
             {{QStringLiteral("sendDialog"), QStringLiteral("qrc:/Menu.qml"), {{QStringLiteral("open"), QStringLiteral("send")}}}}},
            {QStringLiteral("cook"), QStringLiteral("roleKitchen"),
             {{QStringLiteral("board"), QStringLiteral("qrc:/Board.qml"), {}}}, {}},
        },
        {{QStringLiteral("overview"), QStringLiteral("qrc:/Pieces.qml"), {}}},
    };
}

} // namespace

class TestScreenCommon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Breakpoints and column counts pair up as in the 600/900 table with 2, 3 and 4. A width
    // strictly above a breakpoint moves on to the next count, so 600 gives 2, 601 and 900 give 3,
    // and 901 gives 4.
    void columns_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QVariantList>("breakpoints");
        QTest::addColumn<QVariantList>("columns");
        QTest::addColumn<int>("expected");
        const QVariantList dishes{600, 900};
        const QVariantList dishColumns{2, 3, 4};
        QTest::newRow("narrow") << 320.0 << dishes << dishColumns << 2;
        QTest::newRow("600 is not above 600") << 600.0 << dishes << dishColumns << 2;
        QTest::newRow("601") << 601.0 << dishes << dishColumns << 3;
        QTest::newRow("900") << 900.0 << dishes << dishColumns << 3;
        QTest::newRow("901") << 901.0 << dishes << dishColumns << 4;
        QTest::newRow("one breakpoint") << 700.0 << QVariantList{600} << QVariantList{2, 4} << 4;
        QTest::newRow("no breakpoints") << 2000.0 << QVariantList{} << QVariantList{3} << 3;
        // With one column count too few for the breakpoints, the rule falls back to the first
        // count, 2, even at 2000.
        QTest::newRow("malformed table") << 2000.0 << dishes << QVariantList{2, 3} << 2;
        // Asking for zero columns still gives one.
        QTest::newRow("zero columns asked") << 100.0 << QVariantList{} << QVariantList{0} << 1;
    }
    void columns()
    {
        QFETCH(qreal, width);
        QFETCH(QVariantList, breakpoints);
        QFETCH(QVariantList, columns);
        QFETCH(int, expected);
        QCOMPARE(ScreenRules::columnsFor(width, breakpoints, columns), expected);
    }

    // Counts from 1 to 99 show as they are, 100 and above as "99+", and zero or below as no badge
    // text.
    void badge_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("negative") << -3 << QString();
        QTest::newRow("one") << 1 << QStringLiteral("1");
        QTest::newRow("99") << 99 << QStringLiteral("99");
        QTest::newRow("100") << 100 << QStringLiteral("99+");
        QTest::newRow("12345") << 12345 << QStringLiteral("99+");
    }
    void badge()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(ScreenRules::badgeText(count), text);
        // clampCount is checked against qBound with the same bounds, so -3 becomes 0 and 12345
        // becomes 99.
        QCOMPARE(ScreenRules::clampCount(count, 0, 99), qBound(0, count, 99));
    }

    void isolatedReadsLeftToRight()
    {
        // The text is wrapped in the Unicode left-to-right isolate and pop directional isolate
        // marks, so a price keeps its order inside right-to-left text. An empty string still gets
        // both marks.
        QCOMPARE(ScreenRules::isolated(QStringLiteral("$9.50")), QStringLiteral("\u2066$9.50\u2069"));
        QCOMPARE(ScreenRules::isolated(QString()), QStringLiteral("\u2066\u2069"));
    }

    void navigationTourAndLookups()
    {
        Navigation navigation(sampleRegistry());
        // roles lists the stations in registry order. The tour walks the home page, then each
        // station's pages followed by its extra pages, then the pieces pages.
        QCOMPARE(navigation.roles(), QStringList({QStringLiteral("waiter"), QStringLiteral("cook")}));
        QStringList names;
        for (const TourStop &stop : navigation.tour())
            names << stop.name;
        QCOMPARE(names, QStringList({QStringLiteral("home"), QStringLiteral("waiter-login"), QStringLiteral("waiter-menu"),
                                     QStringLiteral("waiter-sendDialog"), QStringLiteral("cook-board"),
                                     QStringLiteral("pieces-overview")}));
        QCOMPARE(navigation.titleId(QStringLiteral("cook")), QStringLiteral("roleKitchen"));
        // A role with no station has no title id and gives an empty string.
        QCOMPARE(navigation.titleId(QStringLiteral("casher")), QString());
        // With no page name the station's first page, login, is chosen. An unknown page name gives
        // an empty URL.
        QCOMPARE(navigation.pageUrl(QStringLiteral("waiter")), QStringLiteral("qrc:/Login.qml"));
        QCOMPARE(navigation.pageUrl(QStringLiteral("waiter"), QStringLiteral("menu")), QStringLiteral("qrc:/Menu.qml"));
        QCOMPARE(navigation.pageUrl(QStringLiteral("waiter"), QStringLiteral("nowhere")), QString());
    }

    void navigationRequestsPages()
    {
        Navigation navigation(sampleRegistry());
        // Each pageRequested carries the URL, the page properties and a flag. openStation sends
        // true as the flag and openHome(false) sends false.
        QSignalSpy requested(&navigation, &Navigation::pageRequested);
        QVERIFY(navigation.openStation(QStringLiteral("waiter")));
        navigation.openHome(false);
        QTest::ignoreMessage(QtWarningMsg, "No station for the role \"casher\"");
        // A role with no station warns and emits nothing, which is why three signals are counted,
        // not four.
        QVERIFY(!navigation.openStation(QStringLiteral("casher")));
        // Tour stop 2 is waiter-menu, so showing it sends the registry's tab 1 as its properties.
        navigation.show(navigation.tour().at(2).page);
        QCOMPARE(requested.size(), 3);
        QCOMPARE(requested.at(0).at(0).toString(), QStringLiteral("qrc:/Login.qml"));
        QCOMPARE(requested.at(0).at(2).toBool(), true);
        QCOMPARE(requested.at(1).at(0).toString(), QStringLiteral("qrc:/Home.qml"));
        QCOMPARE(requested.at(1).at(2).toBool(), false);
        QCOMPARE(requested.at(2).at(1).toMap().value(QStringLiteral("tab")).toInt(), 1);
    }

    // A station's named pages: open replaces the stack, push goes on top, back returns; the
    // call's properties go over the registry's own. Unknown pages show nothing.
    void navigationOpensPushesAndGoesBack()
    {
        Navigation navigation(sampleRegistry());
        QSignalSpy replaced(&navigation, &Navigation::pageRequested);
        QSignalSpy pushed(&navigation, &Navigation::pagePushed);
        QSignalSpy back(&navigation, &Navigation::backRequested);

        QVERIFY(navigation.open(QStringLiteral("waiter"), QStringLiteral("menu")));
        QVERIFY(navigation.push(QStringLiteral("waiter"), QStringLiteral("menu"),
                                {{QStringLiteral("tab"), 3}, {QStringLiteral("category"), QStringLiteral("Soup")}}));
        navigation.back();
        QTest::ignoreMessage(QtWarningMsg, "No page \"nowhere\" in the station of \"waiter\"");
        QVERIFY(!navigation.open(QStringLiteral("waiter"), QStringLiteral("nowhere")));
        QTest::ignoreMessage(QtWarningMsg, "No page \"board\" in the station of \"casher\"");
        QVERIFY(!navigation.push(QStringLiteral("casher"), QStringLiteral("board")));

        QCOMPARE(replaced.size(), 1);
        QCOMPARE(replaced.at(0).at(0).toString(), QStringLiteral("qrc:/Menu.qml"));
        // open passes the registry's own properties, tab 1, with the flag set.
        QCOMPARE(replaced.at(0).at(1).toMap(), (QVariantMap{{QStringLiteral("tab"), 1}}));
        QCOMPARE(replaced.at(0).at(2).toBool(), true);
        QCOMPARE(pushed.size(), 1);
        QCOMPARE(pushed.at(0).at(0).toString(), QStringLiteral("qrc:/Menu.qml"));
        // Laying the call's tab 3 and category over the registry's tab 1 gives tab 3 and category,
        // so the registry's value is overwritten.
        QCOMPARE(pushed.at(0).at(1).toMap(),
                 (QVariantMap{{QStringLiteral("tab"), 3}, {QStringLiteral("category"), QStringLiteral("Soup")}}));
        QCOMPARE(back.size(), 1);
    }

    // The status line in several languages: the kind follows the phase, and the peer count
    // takes the language's plural form.
    void connectionStatus_data()
    {
        // Each row names a catalogue, a peer count, and the expected online text, peer line and
        // link-lost line. The counts are chosen to land in different plural forms of each
        // language.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("peers");
        QTest::addColumn<QString>("online");
        QTest::addColumn<QString>("peersText");
        QTest::addColumn<QString>("linkLost");
        const QString en = QStringLiteral("Connection lost – reconnecting…");
        const QString de = QStringLiteral("Verbindung verloren – neuer Versuch…");
        const QString ru = QStringLiteral("Соединение потеряно — переподключение…");
        const QString ar = QStringLiteral("انقطع الاتصال – جارٍ إعادة الاتصال…");
        QTest::newRow("en 1") << "en" << 1 << "Online" << "1 device connected" << en;
        QTest::newRow("en 3") << "en" << 3 << "Online" << "3 devices connected" << en;
        QTest::newRow("de 1") << "de" << 1 << "Online" << "1 Gerät verbunden" << de;
        QTest::newRow("de 2") << "de" << 2 << "Online" << "2 Geräte verbunden" << de;
        QTest::newRow("ru 2") << "ru" << 2 << "В сети" << "Подключено 2 устройства" << ru;
        QTest::newRow("ru 5") << "ru" << 5 << "В сети" << "Подключено 5 устройств" << ru;
        QTest::newRow("ar 2") << "ar" << 2 << "متصل" << "جهازان متصلان" << ar;
        QTest::newRow("ar 11") << "ar" << 11 << "متصل" << "11 جهازًا متصلًا" << ar;
        QTest::newRow("ja 4") << "ja" << 4 << "オンライン" << "4 台のデバイスが接続中"
                              << QStringLiteral("接続が切れました – 再接続中…");
    }
    void connectionStatus()
    {
        QFETCH(QString, language);
        QFETCH(int, peers);
        QFETCH(QString, online);
        QFETCH(QString, peersText);
        QFETCH(QString, linkLost);

        ConnectionState state;
        ConnectionStatus status(state);
        QSignalSpy changed(&status, &ConnectionStatus::changed);
        QTranslator translator;
        // The catalogue is looked up by language code in the TABLEBEE_CATALOGUES folder, for
        // example tablebee_de.qm for the de rows.
        QVERIFY(translator.load(QStringLiteral(TABLEBEE_CATALOGUES "/tablebee_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        // Installing a translator sends a language change, which the status must answer with at
        // least one changed signal.
        QVERIFY(changed.size() >= 1); // a new catalogue redraws the texts

        QCOMPARE(status.kind(), QStringLiteral("offline"));
        QVERIFY(!status.showsPeers());
        // Comparing with the bare id statusOffline checks that a translated text was found, not
        // just that some text exists.
        QVERIFY(!status.text().isEmpty() && status.text() != QStringLiteral("statusOffline"));
        state.setPhase(ConnectionState::Phase::connecting);
        QCOMPARE(status.kind(), QStringLiteral("connecting"));
        QVERIFY(!status.text().isEmpty() && status.text() != QStringLiteral("statusConnecting"));
        state.setPhase(ConnectionState::Phase::joined);
        state.setPeerCount(peers);
        QCOMPARE(status.kind(), QStringLiteral("online"));
        QVERIFY(status.showsPeers());
        QCOMPARE(status.text(), online);
        QCOMPARE(status.peersText(), peersText);
        // By now the catalogue, the connecting phase and the joined phase have each had to cause a
        // change.
        QVERIFY(changed.size() >= 3);
        // The room is named while in it, without the prefix every room shares.
        QCOMPARE(status.roomText(), QString());
        const auto beforeRoom = changed.size();
        state.setRoomName(QStringLiteral("Kv382_192.168.1.10"));
        QVERIFY(changed.size() > beforeRoom);
        QVERIFY2(status.roomText().contains(QStringLiteral("192.168.1.10")) && !status.roomText().contains(QStringLiteral("Kv382_"))
                     && status.roomText() != QStringLiteral("connectionRoom"),
                 qPrintable(status.roomText()));

        // The link fell silent: back to connecting, and the line says the link was lost until
        // the room is joined again.
        const QString connecting = [&] {
            ConnectionState fresh;
            fresh.setPhase(ConnectionState::Phase::connecting);
            // A separate status over a fresh connecting state gives the ordinary connecting text
            // in the same language, so the link-lost text can be shown to differ from it.
            return ConnectionStatus(fresh).text();
        }();
        const auto before = changed.size();
        // The flag is set before the phase goes back to connecting, so connecting then shows the
        // link-lost text.
        state.setLinkLost(true);
        state.setPhase(ConnectionState::Phase::connecting);
        QVERIFY(changed.size() > before);
        QCOMPARE(status.kind(), QStringLiteral("connecting"));
        QCOMPARE(status.text(), linkLost);
        QVERIFY(status.text() != connecting);
        state.setLinkLost(false);
        // Clearing the flag and joining again brings back the plain online text.
        state.setPhase(ConnectionState::Phase::joined);
        QCOMPARE(status.text(), online);
        // The translator lives on this function's stack, so it is removed before it goes out of
        // scope and before the next row installs another.
        QCoreApplication::removeTranslator(&translator);
    }

    void photos()
    {
        // Photo 1 is a real 400 by 300 red PNG, 2 starts like a PNG but is not one, 3 is plain
        // text, and 4 is stored as absent. Any other id is also absent through QHash::value.
        QHash<qint64, std::optional<QByteArray>> stored{
            {1, png(QSize(400, 300), Qt::red)},
            {2, QByteArray("\x89PNG not really", 15)},
            {3, QByteArray("plain text, no image")},
            {4, std::nullopt},
        };
        int reads = 0;
        // The source counts its calls, so the cache can be checked by whether reads grows.
        DishPhotoProvider provider([&](qint64 id) {
            ++reads;
            return QtFuture::makeReadyFuture(stored.value(id));
        });

        // The id means dish 1, version 7. A 400 by 300 photo fitted into a 100 by 100 box keeps
        // its 4:3 shape and becomes 100 by 75, and its middle pixel is red.
        const QImage good = fetch(provider, QStringLiteral("1/7"), QSize(100, 100));
        QCOMPARE(good.size(), QSize(100, 75)); // scaled down, aspect kept
        QCOMPARE(QColor(good.pixel(50, 37)).red(), 255);
        QCOMPARE(reads, 1);

        // A second view of the same photo and size is served from the cache; another size, or
        // another version of the dish's photo, reads again.
        QCOMPARE(fetch(provider, QStringLiteral("1/7"), QSize(100, 100)).size(), QSize(100, 75));
        QCOMPARE(reads, 1);
        QCOMPARE(fetch(provider, QStringLiteral("1/7"), QSize(40, 40)).size(), QSize(40, 30));
        QCOMPARE(reads, 2);
        QCOMPARE(fetch(provider, QStringLiteral("1/8"), QSize(100, 100)).size(), QSize(100, 75));
        QCOMPARE(reads, 3);
        // The cache now holds three entries: version 7 at two sizes, and version 8.
        QCOMPARE(provider.cachedImages(), 3);
        // Never enlarged; an address without a version works too.
        QCOMPARE(fetch(provider, QStringLiteral("1"), QSize(800, 800)).size(), QSize(400, 300));

        // Broken, non-image, missing and unknown photos give the grey placeholder.
        QVERIFY(isPlaceholder(fetch(provider, QStringLiteral("2"), QSize(60, 60)), QSize(60, 60)));
        QVERIFY(isPlaceholder(fetch(provider, QStringLiteral("3"), QSize(60, 60)), QSize(60, 60)));
        QVERIFY(isPlaceholder(fetch(provider, QStringLiteral("4"), QSize(60, 60)), QSize(60, 60)));
        // With no requested size, the placeholder is 64 by 64.
        QVERIFY(isPlaceholder(fetch(provider, QStringLiteral("99"), QSize()), QSize(64, 64)));
        const int before = reads;
        QTest::ignoreMessage(QtWarningMsg, "No dish photo for \"soup\"");
        // A non-numeric id warns and gives the placeholder without calling the source, as reads
        // stays the same.
        QVERIFY(isPlaceholder(fetch(provider, QStringLiteral("soup"), QSize(60, 60)), QSize(60, 60)));
        QCOMPARE(reads, before);
        // The four entries are the three above plus the unversioned 800-box view of dish 1.
        QCOMPARE(provider.cachedImages(), 4); // placeholders are not kept

        // A released dish is read again.
        provider.release(1);
        // Releasing dish 1 drops every entry for it, whatever its version or size.
        QCOMPARE(provider.cachedImages(), 0);
        QCOMPARE(fetch(provider, QStringLiteral("1"), QSize(100, 100)).size(), QSize(100, 75));
        QCOMPARE(reads, before + 1);
    }

    // A source that fails or gives up never leaves an image waiting.
    void failingSource()
    {
        bool cancel = false;
        // Each call builds a promise that finishes at once, either cancelled or with an exception,
        // depending on cancel at the time of the call.
        DishPhotoProvider provider([&](qint64) {
            QPromise<std::optional<QByteArray>> promise;
            QFuture<std::optional<QByteArray>> future = promise.future();
            promise.start();
            if (cancel)
                promise.future().cancel();
            else
                promise.setException(std::make_exception_ptr(std::runtime_error("database gone")));
            promise.finish();
            return future;
        });
        // The exception path warns with the dish id and still answers with a placeholder of the
        // requested size.
        QTest::ignoreMessage(QtWarningMsg, "Could not read the photo of dish 5");
        QVERIFY(isPlaceholder(fetch(provider, QStringLiteral("5"), QSize(30, 30)), QSize(30, 30)));
        cancel = true;
        // A cancelled future also ends in the placeholder, at the requested size.
        QVERIFY(isPlaceholder(fetch(provider, QStringLiteral("6"), QSize(30, 30)), QSize(30, 30)));
    }
};

// QTEST_MAIN creates the application object these tests run under, and its event loop is what
// fetch and the signal spies wait on.
QTEST_MAIN(TestScreenCommon)
#include "tst_screen_common.moc"

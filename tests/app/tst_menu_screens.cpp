// Qt Quick Test of the menu screens over a real database in a temporary folder: adding from
// the grid, the list and the detail, what the cart then holds, the grid's columns, the
// drawer's filter, and where each screen asks the navigation to go (recorded by a stand-in).

#include "screen_test_environment.h"
#include "screen_plugins.h"

#include "app_state.h"
#include "dish_photo_provider.h"
#include "fake_sender.h"
#include "memory_store.h"
#include "navigation.h"
#include "state_foreign.h"

#include "database/database_service.h"
#include "preferences/preferences_service.h"

#include <QBuffer>
#include <QImage>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

using namespace tablebee;

/// The navigation as the menu screens use it, recording each request instead of showing a
/// page.
class RecordingNavigation : public Navigation {
    Q_OBJECT
    Q_PROPERTY(QVariantList pushes READ pushes NOTIFY recorded)
    Q_PROPERTY(int backs READ backs NOTIFY recorded)
public:
    RecordingNavigation() : Navigation(NavigationRegistry{}) {}

    /// {role, name, properties} for each page asked for.
    Q_INVOKABLE void push(const QString &role, const QString &name, const QVariantMap &properties = {})
    {
        m_pushes.append(QVariantMap{{QStringLiteral("role"), role},
                                    {QStringLiteral("name"), name},
                                    {QStringLiteral("properties"), properties}});
        Q_EMIT recorded();
    }
    Q_INVOKABLE void back()
    {
        ++m_backs;
        Q_EMIT recorded();
    }
    Q_INVOKABLE void clear()
    {
        m_pushes.clear();
        m_backs = 0;
        Q_EMIT recorded();
    }
    QVariantList pushes() const { return m_pushes; }
    int backs() const { return m_backs; }

Q_SIGNALS:
    void recorded();

private:
    QVariantList m_pushes;
    int m_backs = 0;
};

/// One device's menu and cart over a real database in a temporary folder.
struct Device {
    QTemporaryDir dir;
    DatabaseService db{DatabaseOptions{dir.filePath(QStringLiteral("ordersystem.db")), QStringLiteral("804927"), 1000}};
    testing::MemoryStore store;
    PreferencesService prefs{store};
    testing::FakeSender sender;
    AppState state{db, sender, prefs};
};

/// What the QML test drives: the device's menu, stored afresh for each test, and its cart.
class MenuFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(int cartLines READ cartLines NOTIFY cartChanged)
    /// Whether the menu and the categories stored by the last reset are shown.
    Q_PROPERTY(bool settled READ settled NOTIFY settledChanged)
public:
    /// Made once the application exists (the database has a thread of its own).
    Device &start()
    {
        m_device = std::make_unique<Device>();
        connect(&m_device->state.currentOrder(), &Notifier::changed, this, &MenuFixture::cartChanged);
        return *m_device;
    }
    /// Takes the device down while the application still runs.
    void release() { m_device.reset(); }

    /// Empties the cart and stores the test menu afresh (the lists then read it again):
    /// Main — Steak (hot), Burger (promotion 8 of 10, with a photo), Salad; Drinks — Tea,
    /// Lemonade (hot, sold out); Side — Salad (the same name as in Main), Fries (sold out);
    /// categories Drinks, Main, Side and Empty (no dishes).
    Q_INVOKABLE bool reset()
    {
        DatabaseService &db = m_device->db;
        AppState &state = m_device->state;
        state.currentOrder().clear();
        const auto stored = db.getAllDishes().result();
        if (!stored)
            return false;
        for (const Dish &d : *stored)
            if (!db.deleteDish(*d.id).result())
                return false;
        for (const QString &name : db.getAllCategories().result().value())
            if (!db.deleteCategory(name).result())
                return false;
        const auto add = [&db](QString name, QString category, double price, std::function<void(Dish &)> more = {}) {
            Dish d;
            d.name = std::move(name);
            d.category = std::move(category);
            d.price = price;
            d.unit = QStringLiteral("plate");
            if (more)
                more(d);
            return db.addDish(d).result();
        };
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkYellow);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        const bool ok = add(QStringLiteral("Steak"), QStringLiteral("Main"), 24.5, [](Dish &d) { d.isHot = true; })
            && add(QStringLiteral("Burger"), QStringLiteral("Main"), 10,
                   [png](Dish &d) {
                       d.promoPrice = 8;
                       d.promoInfo = QStringLiteral("Lunch deal");
                       d.promoPeriod = QStringLiteral("Mon to Fri");
                       d.photo = png;
                   })
            && add(QStringLiteral("Salad"), QStringLiteral("Main"), 7)
            && add(QStringLiteral("Tea"), QStringLiteral("Drinks"), 2, [](Dish &d) { d.unit = QStringLiteral("cup"); })
            && add(QStringLiteral("Lemonade"), QStringLiteral("Drinks"), 3,
                   [](Dish &d) {
                       d.noStock = true;
                       d.isHot = true;
                   })
            && add(QStringLiteral("Salad"), QStringLiteral("Side"), 4)
            && add(QStringLiteral("Fries"), QStringLiteral("Side"), 3, [](Dish &d) { d.noStock = true; });
        for (const char *category : {"Drinks", "Main", "Side", "Empty"})
            if (!db.addCategory(QString::fromLatin1(category)).result())
                return false;
        // Each list reads the database once more (or for the first time) and then says so.
        m_pending = 2;
        Q_EMIT settledChanged();
        for (Notifier *list : std::initializer_list<Notifier *>{&state.dishes(), &state.categories()})
            connect(list, &Notifier::refreshed, this, [this] {
                if (m_pending > 0 && --m_pending == 0)
                    Q_EMIT settledChanged();
            }, Qt::SingleShotConnection);
        state.invalidateDishes();
        state.invalidateCategories();
        return ok;
    }

    /// The stored id of the dish `name` of `category`, or -1.
    Q_INVOKABLE int dishId(const QString &name, const QString &category) const
    {
        for (const Dish &d : m_device->state.dishesIfMade() ? m_device->state.dishesIfMade()->items() : QList<Dish>{})
            if (d.name == name && d.category == category && d.id)
                return int(*d.id);
        return -1;
    }
    /// The cart as "name/category×count" lines.
    Q_INVOKABLE QStringList cart() const
    {
        QStringList lines;
        for (const OrderedDish &line : m_device->state.currentOrder().lines())
            lines << QStringLiteral("%1/%2×%3").arg(line.dish.name, line.dish.category).arg(line.count);
        return lines;
    }
    int cartLines() const { return int(m_device->state.currentOrder().lines().size()); }
    bool settled() const { return m_pending == 0; }

Q_SIGNALS:
    void cartChanged();
    void settledChanged();

private:
    std::unique_ptr<Device> m_device;
    int m_pending = 0;
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_environment.provide(engine);
        Device &device = m_fixture.start();
        AppStateForeign::provide(&device.state);
        NavigationForeign::provide(&m_navigation);
        engine->addImageProvider(QLatin1String(DishPhotoProvider::kProviderId),
                                 new DishPhotoProvider([&db = device.db](qint64 id) {
                                     return db.getDishPhoto(id).then([](const Result<std::optional<QByteArray>> &photo) {
                                         return photo ? *photo : std::optional<QByteArray>();
                                     });
                                 }));
        qmlRegisterSingletonInstance("MenuFixture", 1, 0, "MenuFixture", &m_fixture);
        qmlRegisterSingletonInstance("MenuFixture", 1, 0, "Recorded", &m_navigation);
    }
    void cleanupTestCase() { m_fixture.release(); }

private:
    testing::ScreenTestEnvironment m_environment;
    MenuFixture m_fixture;
    RecordingNavigation m_navigation;
};

QUICK_TEST_MAIN_WITH_SETUP(menu_screens, Setup)
#include "tst_menu_screens.moc"

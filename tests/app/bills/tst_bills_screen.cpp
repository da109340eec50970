// Qt Quick Test of the bill detail over one device's state on a real database in a temporary
// folder, with the dish photo provider over that database: the header, the lines with a photo
// or the placeholder, the general note, the total, a bill that does not exist, and the
// waiter's history opening the detail of the card tapped.

#include "../fakes.h"
#include "../screen_test_environment.h"
#include "dish_photo_provider.h"
#include "navigation.h"
#include "screen_plugins.h"
#include "state_foreign.h"
#include "waiter_foreign.h"

#include "preferences/order_number_generator.h"
#include "order_placement.h"

#include <QBuffer>
#include <QImage>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

using namespace tablebee;

namespace {

QByteArray pngPhoto()
{
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(QColor(0xE0, 0xA0, 0x30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

/// What the QML test drives: one device for the whole run (each test uses order numbers of
/// its own), its menu and its bills.
class BillsFixture : public QObject {
    Q_OBJECT
public:
    struct Parts {
        Device device;
        OrderNumberGenerator numbers{device.store};
        OrderPlacement placement{device.state, numbers};
    };

    Parts &make()
    {
        m_parts = std::make_unique<Parts>();
        return *m_parts;
    }
    void release() { m_parts.reset(); }
    DatabaseService &db() { return m_parts->device.db; }

    /// A dish of the menu, with a photo or without; the menu is read again.
    Q_INVOKABLE bool addDish(const QString &name, const QString &category, double price, bool withPhoto)
    {
        Dish d;
        d.name = name;
        d.category = category;
        d.price = price;
        d.unit = QStringLiteral("plate");
        if (withPhoto)
            d.photo = pngPhoto();
        const bool ok = db().addDish(d).result();
        m_parts->device.state.invalidateDishes();
        return ok;
    }

    /// A stored bill: `lines` as [{dish, category, price, count, note}], made at `createdAt`.
    Q_INVOKABLE bool addBill(const QString &orderNumber, const QString &table, const QString &staffCode,
                             const QVariantList &lines, const QString &generalNote, bool paid, qint64 createdAt)
    {
        Bill bill;
        bill.orderNumber = orderNumber;
        bill.tableNumber = table;
        bill.staffCode = staffCode;
        for (const QVariant &value : lines) {
            const QVariantMap line = value.toMap();
            Dish d;
            d.name = line.value(QStringLiteral("dish")).toString();
            d.category = line.value(QStringLiteral("category")).toString();
            d.price = line.value(QStringLiteral("price")).toDouble();
            d.unit = QStringLiteral("plate");
            const QString note = line.value(QStringLiteral("note")).toString();
            bill.orderedDishes.append(OrderedDish{d, line.value(QStringLiteral("count")).toInt(),
                                                  note.isEmpty() ? std::nullopt : std::optional(note), createdAt});
        }
        bill.billPrice = Bill::totalOf(bill.orderedDishes);
        if (!generalNote.isEmpty())
            bill.generalNote = generalNote;
        bill.alreadyPaid = paid;
        bill.isCooked = paid;
        bill.dateStr = QDateTime::fromMSecsSinceEpoch(createdAt).toString(QStringLiteral("yyyyMMdd"));
        bill.createdAt = createdAt;
        const bool ok = db().addBill(bill).result();
        m_parts->device.state.invalidateBills();
        return ok;
    }

private:
    std::unique_ptr<Parts> m_parts;
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_environment.provide(engine);
        BillsFixture::Parts &parts = m_fixture.make();
        AppStateForeign::provide(&parts.device.state);
        OrderPlacementForeign::provide(&parts.placement);
        NavigationForeign::provide(&m_navigation);
        engine->addImageProvider(QLatin1String(DishPhotoProvider::kProviderId),
                                 new DishPhotoProvider([&db = parts.device.db](qint64 id) {
                                     return db.getDishPhoto(id).then([](const Result<std::optional<QByteArray>> &photo) {
                                         return photo ? *photo : std::optional<QByteArray>();
                                     });
                                 }));
        qmlRegisterSingletonInstance("BillsFixture", 1, 0, "BillsFixture", &m_fixture);
    }
    void cleanupTestCase() { m_fixture.release(); }

private:
    testing::ScreenTestEnvironment m_environment;
    BillsFixture m_fixture;
    Navigation m_navigation{NavigationRegistry{
        {QStringLiteral("roleSelection"), QStringLiteral("qrc:/Home.qml"), {}},
        {{QStringLiteral("waiter"),
          QStringLiteral("roleWaiter"),
          {{QStringLiteral("home"), QStringLiteral("qrc:/qt/qml/Tablebee/Waiter/WaiterHomeScreen.qml"), {}},
           {QStringLiteral("billDetail"), QStringLiteral("qrc:/qt/qml/Tablebee/Bills/BillDetailScreen.qml"), {}}},
          {}}},
        {}}};
};

QUICK_TEST_MAIN_WITH_SETUP(bills_screen, Setup)
#include "tst_bills_screen.moc"

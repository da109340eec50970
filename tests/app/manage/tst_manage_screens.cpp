// Qt Quick Test of the administrator's dish, category and staff screens over one device's
// state on a real database in a temporary folder, with the recording message sender: the
// editor's checks, saving and deleting with their messages and announcements, photos picked
// and removed, a dish deleted elsewhere while it is edited, the grouped dish list, and adding
// and deleting categories and staff.

#include "../fakes.h"
#include "../screen_test_environment.h"
#include "manage_station.h"
#include "navigation.h"
#include "screen_plugins.h"
#include "state_foreign.h"

#include "dish_photo_provider.h"
#include "util/password_hash.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QQmlEngine>
#include <QtQuickTest>

using namespace tablebee;

namespace {

template<typename T>
T wait(QFuture<T> future)
{
    return future.result();
}

QByteArray png(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

/// The navigation as the screens use it, counting the returns instead of showing pages.
class RecordingNavigation : public Navigation {
    Q_OBJECT
    Q_PROPERTY(int backs READ backs NOTIFY recorded)
    Q_PROPERTY(QVariantList pushes READ pushes NOTIFY recorded)
public:
    RecordingNavigation() : Navigation(NavigationRegistry{}) {}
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
        m_backs = 0;
        m_pushes.clear();
        Q_EMIT recorded();
    }
    int backs() const { return m_backs; }
    QVariantList pushes() const { return m_pushes; }

Q_SIGNALS:
    void recorded();

private:
    int m_backs = 0;
    QVariantList m_pushes;
};

/// What the QML test drives: one device, its restaurant stored afresh for each test.
class ManageFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList sentTitles READ sentTitles)
    /// Whether the lists have read what the last reset stored.
    Q_PROPERTY(bool settled READ settled NOTIFY settledChanged)
public:
    struct Parts {
        Device device;
        ManageStation station{device.state, device.db};
    };
    Parts &make()
    {
        m_parts = std::make_unique<Parts>();
        return *m_parts;
    }
    void release() { m_parts.reset(); }

    /// Categories Main and Drinks; Main: Steak (24.50, a photo), Burger (10, promotion 8);
    /// Drinks: Tea (2); and Tiramisu of the category Desserts, which was deleted. Staff: W01.
    Q_INVOKABLE bool reset()
    {
        DatabaseService &db = m_parts->device.db;
        AppState &state = m_parts->device.state;
        bool ok = true;
        for (const Dish &d : wait(db.getAllDishes()).value())
            ok = ok && wait(db.deleteDish(*d.id));
        for (const QString &name : wait(db.getAllCategories()).value())
            ok = ok && wait(db.deleteCategory(name));
        for (const Staff &s : wait(db.getAllStaff()).value())
            ok = ok && wait(db.deleteStaff(s.staffCode));
        const auto add = [&](QString name, QString category, double price, std::function<void(Dish &)> more = {}) {
            Dish d;
            d.name = std::move(name);
            d.category = std::move(category);
            d.price = price;
            d.unit = QStringLiteral("plate");
            if (more)
                more(d);
            ok = ok && wait(db.addDish(d));
        };
        add(QStringLiteral("Steak"), QStringLiteral("Main"), 24.5, [](Dish &d) {
            d.photo = png({120, 80}, Qt::darkRed);
            d.isHot = true;
        });
        add(QStringLiteral("Burger"), QStringLiteral("Main"), 10, [](Dish &d) { d.promoPrice = 8; });
        add(QStringLiteral("Tea"), QStringLiteral("Drinks"), 2, [](Dish &d) {
            d.unit = QStringLiteral("cup");
            d.noStock = true;
        });
        add(QStringLiteral("Tiramisu"), QStringLiteral("Desserts"), 6);
        for (const char *category : {"Main", "Drinks"})
            ok = ok && wait(db.addCategory(QString::fromLatin1(category)));
        ok = ok && wait(db.addStaff(Staff{{}, QStringLiteral("Ana"), QStringLiteral("W01"), {}}));
        m_parts->device.sender.sent.clear();

        m_pending = 3;
        Q_EMIT settledChanged();
        for (Notifier *list : std::initializer_list<Notifier *>{&state.dishes(), &state.categories(), &state.staff()})
            connect(list, &Notifier::refreshed, this, [this] {
                if (m_pending > 0 && --m_pending == 0)
                    Q_EMIT settledChanged();
            }, Qt::SingleShotConnection);
        state.invalidateDishes();
        state.invalidateCategories();
        state.invalidateStaff();
        return ok;
    }
    bool settled() const { return m_pending == 0; }

    Q_INVOKABLE int dishId(const QString &name, const QString &category) const
    {
        for (const Dish &d : wait(m_parts->device.db.getAllDishes()).value())
            if (d.name == name && d.category == category)
                return int(*d.id);
        return -1;
    }
    /// The stored dish: price, promoPrice (or undefined), unit, category, and its photo's
    /// format and size; an empty map when there is none.
    Q_INVOKABLE QVariantMap storedDish(const QString &name, const QString &category) const
    {
        for (const Dish &d : wait(m_parts->device.db.getAllDishes()).value()) {
            if (d.name != name || d.category != category)
                continue;
            QVariantMap map{{QStringLiteral("price"), d.price},
                            {QStringLiteral("promoPrice"), d.promoPriceValue()},
                            {QStringLiteral("unit"), d.unit},
                            {QStringLiteral("hasPhoto"), d.hasPhoto()}};
            const auto photo = wait(m_parts->device.db.getDishPhoto(*d.id)).value();
            if (photo) {
                QBuffer buffer;
                buffer.setData(*photo);
                buffer.open(QIODevice::ReadOnly);
                QImageReader reader(&buffer);
                map[QStringLiteral("photoFormat")] = QString::fromLatin1(reader.format());
                map[QStringLiteral("photoSize")] = reader.size();
            }
            return map;
        }
        return {};
    }
    Q_INVOKABLE int dishCount() const { return int(wait(m_parts->device.db.getAllDishes()).value().size()); }
    Q_INVOKABLE QStringList storedCategories() const { return wait(m_parts->device.db.getAllCategories()).value(); }
    /// The stored staff member of `code` as "name|code", or "".
    Q_INVOKABLE QString storedStaff(const QString &code) const
    {
        for (const Staff &s : wait(m_parts->device.db.getAllStaff()).value())
            if (s.staffCode == code)
                return s.staffName + u'|' + s.staffCode;
        return {};
    }
    /// Whether `typed` is the stored password of `code` (an empty one matches only "").
    Q_INVOKABLE bool passwordIs(const QString &code, const QString &typed) const
    {
        for (const Staff &s : wait(m_parts->device.db.getAllStaff()).value())
            if (s.staffCode == code)
                return s.password.isEmpty() ? typed.isEmpty() : PasswordHash::verify(typed, s.password);
        return false;
    }

    /// Another device deleted the dish: gone from the database, the lists not told yet.
    Q_INVOKABLE bool deleteBehindTheBack(int dishId) { return wait(m_parts->device.db.deleteDish(dishId)); }
    /// Makes writes to `table` fail (it is renamed away), or mends it.
    Q_INVOKABLE bool breakTable(const QString &table, bool broken)
    {
        const QString from = broken ? table : table + QStringLiteral("_away");
        const QString to = broken ? table + QStringLiteral("_away") : table;
        const bool done = wait(m_parts->device.db.run([from, to](DatabaseWorker &worker) {
            return worker.connection().execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(from, to)).ok();
        }));
        if (!broken) {
            m_parts->device.state.invalidateCategories();
            m_parts->device.state.invalidateStaff();
        }
        return done;
    }

    /// A picture file of `width` × `height` (JPEG), or a text file named like one.
    Q_INVOKABLE QUrl writeJpeg(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkYellow);
        const QString path = m_files.filePath(QStringLiteral("photo-%1x%2.jpg").arg(width).arg(height));
        image.save(path, "JPEG", 90);
        return QUrl::fromLocalFile(path);
    }
    Q_INVOKABLE QUrl writeText()
    {
        const QString path = m_files.filePath(QStringLiteral("menu.png"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("Soup of the day: tomato\n");
        return QUrl::fromLocalFile(path);
    }

    QStringList sentTitles() const
    {
        QStringList titles;
        for (const auto &message : m_parts->device.sender.sent)
            titles << message.title;
        return titles;
    }
    Q_INVOKABLE void clearSent() { m_parts->device.sender.sent.clear(); }

Q_SIGNALS:
    void settledChanged();

private:
    std::unique_ptr<Parts> m_parts;
    QTemporaryDir m_files;
    int m_pending = 0;
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_environment.provide(engine);
        ManageFixture::Parts &parts = m_fixture.make();
        AppStateForeign::provide(&parts.device.state);
        ManageStationForeign::provide(&parts.station);
        NavigationForeign::provide(&m_navigation);
        engine->addImageProvider(QLatin1String(DishPhotoProvider::kProviderId),
                                 new DishPhotoProvider([&db = parts.device.db](qint64 id) {
                                     return db.getDishPhoto(id).then([](const Result<std::optional<QByteArray>> &photo) {
                                         return photo ? *photo : std::optional<QByteArray>();
                                     });
                                 }));
        qmlRegisterSingletonInstance("ManageFixture", 1, 0, "ManageFixture", &m_fixture);
        qmlRegisterSingletonInstance("ManageFixture", 1, 0, "Recorded", &m_navigation);
    }
    void cleanupTestCase() { m_fixture.release(); }

private:
    testing::ScreenTestEnvironment m_environment;
    ManageFixture m_fixture;
    RecordingNavigation m_navigation;
};

QUICK_TEST_MAIN_WITH_SETUP(manage_screens, Setup)
#include "tst_manage_screens.moc"

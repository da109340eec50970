// Qt Quick Test of the backup page over one device's state on a real database in a temporary
// folder, the file dialogs answered by the test: a backup saved where chosen or dropped when no
// place is chosen, a restore confirmed or not, refused archives, and a restore whose data the
// lists show at once.

#include "../fakes.h"
#include "../screen_test_environment.h"
#include "backup_station.h"
#include "navigation.h"
#include "screen_plugins.h"
#include "state_foreign.h"

#include <QDir>
#include <QQmlEngine>
#include <QtQuickTest>

#include <zip.h>

using namespace tablebee;

namespace {

template<typename T>
T wait(QFuture<T> future)
{
    if constexpr (std::is_void_v<T>)
        future.waitForFinished();
    else
        return future.result();
}

Dish dish(const QString &name)
{
    Dish d;
    d.name = name;
    d.category = QStringLiteral("Main");
    d.price = 5;
    d.unit = QStringLiteral("plate");
    return d;
}

} // namespace

/// The navigation as the page uses it: counts the returns to the role selection.
class RecordingNavigation : public Navigation {
    Q_OBJECT
    Q_PROPERTY(int homes READ homes NOTIFY recorded)
public:
    RecordingNavigation() : Navigation(NavigationRegistry{}) {}
    Q_INVOKABLE void openHome(bool = true)
    {
        ++m_homes;
        Q_EMIT recorded();
    }
    Q_INVOKABLE void back() {}
    Q_INVOKABLE void clear()
    {
        m_homes = 0;
        Q_EMIT recorded();
    }
    int homes() const { return m_homes; }

Q_SIGNALS:
    void recorded();

private:
    int m_homes = 0;
};

/// What the QML test drives: one device with its backup service, files in a folder of its own.
class BackupFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool settled READ settled NOTIFY settledChanged)
public:
    struct Parts {
        explicit Parts(const QString &temporary)
            : service(device.db, BackupOptions{temporary, qint64(1) << 30, 64})
        {
        }
        Device device;
        BackupService service;
        BackupStation station{service, device.state};
    };
    Parts &make()
    {
        QDir().mkpath(temporaryFolder());
        m_parts = std::make_unique<Parts>(temporaryFolder());
        return *m_parts;
    }
    void release() { m_parts.reset(); }
    QString temporaryFolder() const { return m_files.filePath(QStringLiteral("tmp")); }

    /// The dishes Steak, Burger and Tea; the dishes list reads them.
    Q_INVOKABLE bool reset()
    {
        DatabaseService &db = m_parts->device.db;
        bool ok = true;
        for (const Dish &d : wait(db.getAllDishes()).value())
            ok = ok && wait(db.deleteDish(*d.id));
        for (const char *name : {"Steak", "Burger", "Tea"})
            ok = ok && wait(db.addDish(dish(QString::fromLatin1(name))));
        m_pending = true;
        Q_EMIT settledChanged();
        connect(&m_parts->device.state.dishes(), &Notifier::refreshed, this, [this] {
            m_pending = false;
            Q_EMIT settledChanged();
        }, Qt::SingleShotConnection);
        m_parts->device.state.invalidateDishes();
        return ok;
    }
    bool settled() const { return !m_pending; }

    /// The stored dishes' names, sorted.
    Q_INVOKABLE QStringList storedDishes() const
    {
        QStringList names;
        for (const Dish &d : wait(m_parts->device.db.getAllDishes()).value())
            names << d.name;
        names.sort();
        return names;
    }

    /// An archive holding a database of this program with these dishes.
    Q_INVOKABLE QUrl archiveWith(const QStringList &dishes)
    {
        const QString folder = m_files.filePath(QStringLiteral("made-%1").arg(++m_made));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/ordersystem.db");
        {
            DatabaseService db(DatabaseOptions{path, QStringLiteral("804927"), 1000});
            for (const QString &name : dishes)
                if (!wait(db.addDish(dish(name))))
                    return {};
            wait(db.close());
        }
        const QString archive = folder + QStringLiteral("/backup.zip");
        int code = 0;
        zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        zip_source_t *source = zip ? zip_source_file(zip, QFile::encodeName(path).constData(), 0, -1) : nullptr;
        if (!source || zip_file_add(zip, "ordersystem.db", source, 0) < 0 || zip_close(zip) != 0)
            return {};
        return QUrl::fromLocalFile(archive);
    }
    Q_INVOKABLE QUrl textFile()
    {
        const QString path = m_files.filePath(QStringLiteral("notes.zip"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("Soup of the day: tomato\n");
        return QUrl::fromLocalFile(path);
    }
    /// Where the save dialog would save `name`.
    Q_INVOKABLE QUrl saveUrl(const QString &name) const
    {
        QDir().mkpath(m_files.filePath(QStringLiteral("saved")));
        return QUrl::fromLocalFile(m_files.filePath(QStringLiteral("saved/") + name));
    }
    Q_INVOKABLE bool exists(const QUrl &url) const { return QFileInfo(url.toLocalFile()).isFile(); }
    /// Files left in the temporary folder.
    Q_INVOKABLE int leftInTemporary() const
    {
        return int(QDir(temporaryFolder()).entryList(QDir::Files | QDir::Hidden).size());
    }

Q_SIGNALS:
    void settledChanged();

private:
    QTemporaryDir m_files;
    std::unique_ptr<Parts> m_parts;
    bool m_pending = false;
    int m_made = 0;
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_environment.provide(engine);
        BackupFixture::Parts &parts = m_fixture.make();
        AppStateForeign::provide(&parts.device.state);
        BackupStationForeign::provide(&parts.station);
        NavigationForeign::provide(&m_navigation);
        qmlRegisterSingletonInstance("BackupFixture", 1, 0, "BackupFixture", &m_fixture);
        qmlRegisterSingletonInstance("BackupFixture", 1, 0, "Recorded", &m_navigation);
    }
    void cleanupTestCase() { m_fixture.release(); }

private:
    testing::ScreenTestEnvironment m_environment;
    BackupFixture m_fixture;
    RecordingNavigation m_navigation;
};

QUICK_TEST_MAIN_WITH_SETUP(backup_screen, Setup)
#include "tst_backup_screen.moc"

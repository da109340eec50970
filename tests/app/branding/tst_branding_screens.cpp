// Qt Quick Test of the branding and About screens over one device's state on a real database,
// with the recording message sender and a URL handler that records what it is asked to open.

#include "../fakes.h"
#include "../screen_test_environment.h"
#include "about_info.h"
#include "navigation.h"
#include "screen_plugins.h"
#include "state_foreign.h"

#include <QImage>
#include <QQmlEngine>
#include <QUrl>
#include <QtQuickTest>

using namespace tablebee;

namespace {

template<typename T>
T wait(QFuture<T> future)
{
    return future.result();
}

} // namespace

/// What the QML test drives: one device whose branding is stored afresh for each test, and the
/// About screen's view of it.
class BrandingFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList sentTitles READ sentTitles)
    /// Whether the holder has read what the last reset stored.
    Q_PROPERTY(bool settled READ settled NOTIFY settledChanged)
    /// Whether the desktop takes the URLs it is given.
    Q_PROPERTY(bool handlerTakes MEMBER m_handlerTakes)
    Q_PROPERTY(QStringList opened READ opened)
public:
    struct Parts {
        Device device;
        AboutInfo about;
        Parts(const std::function<bool(const QUrl &)> &open)
            : about(device.state.restaurantName(), QStringLiteral("help@example.org"), {}, open)
        {
        }
    };
    Parts &make()
    {
        m_parts = std::make_unique<Parts>([this](const QUrl &url) {
            m_opened.append(url.toString(QUrl::FullyEncoded));
            return m_handlerTakes;
        });
        return *m_parts;
    }
    void release() { m_parts.reset(); }

    /// The default settings, stored, and read by the holder.
    Q_INVOKABLE bool reset()
    {
        DatabaseService &db = m_parts->device.db;
        const bool ok = wait(db.saveBrandingSettings(BrandingSettings::defaults()));
        m_parts->device.sender.sent.clear();
        m_opened.clear();
        m_handlerTakes = true;
        m_settled = false;
        Q_EMIT settledChanged();
        BrandingSettingsNotifier &holder = m_parts->device.state.brandingSettings();
        connect(&holder, &Notifier::refreshed, this, [this] {
            m_settled = true;
            Q_EMIT settledChanged();
        }, Qt::SingleShotConnection);
        m_parts->device.state.invalidateBrandingSettings();
        return ok;
    }
    bool settled() const { return m_settled; }

    /// The stored header and footer, and the colours as "#aarrggbb".
    Q_INVOKABLE QVariantMap stored() const
    {
        const auto s = wait(m_parts->device.db.getBrandingSettings());
        if (!s)
            return {};
        return {{QStringLiteral("header"), s->receiptHeader},
                {QStringLiteral("footer"), s->receiptFooter},
                {QStringLiteral("primary"), QColor::fromRgba(QRgb(quint32(s->primaryColor))).name(QColor::HexArgb)},
                {QStringLiteral("secondary"), QColor::fromRgba(QRgb(quint32(s->secondaryColor))).name(QColor::HexArgb)},
                {QStringLiteral("hasLogo"), s->logoData.has_value()}};
    }

    /// A picture file of `width` × `height` (PNG).
    Q_INVOKABLE QUrl writePng(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = m_files.filePath(QStringLiteral("logo-%1x%2.png").arg(width).arg(height));
        image.save(path, "PNG");
        return QUrl::fromLocalFile(path);
    }

    Q_INVOKABLE bool renameRestaurant(const QString &name)
    {
        return m_parts->device.state.restaurantName().setRestaurantName(name);
    }

    QStringList sentTitles() const
    {
        QStringList titles;
        for (const auto &message : m_parts->device.sender.sent)
            titles << message.title;
        return titles;
    }
    QStringList opened() const { return m_opened; }

Q_SIGNALS:
    void settledChanged();

private:
    std::unique_ptr<Parts> m_parts;
    QTemporaryDir m_files;
    bool m_settled = false;
    bool m_handlerTakes = true;
    QStringList m_opened;
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_environment.provide(engine);
        BrandingFixture::Parts &parts = m_fixture.make();
        AppStateForeign::provide(&parts.device.state);
        AboutInfoForeign::provide(&parts.about);
        NavigationForeign::provide(&m_navigation);
        qmlRegisterSingletonInstance("BrandingFixture", 1, 0, "BrandingFixture", &m_fixture);
    }
    void cleanupTestCase() { m_fixture.release(); }

private:
    testing::ScreenTestEnvironment m_environment;
    BrandingFixture m_fixture;
    Navigation m_navigation{NavigationRegistry{}};
};

QUICK_TEST_MAIN_WITH_SETUP(branding_screens, Setup)
#include "tst_branding_screens.moc"

#include "branding_settings_notifier.h"

#include "records/record_rules.h"
#include "refused_write.h"
#include "sync/sync_messages.h"

namespace tablebee {

BrandingSettingsNotifier::BrandingSettingsNotifier(DatabaseService &db, MessageSender &sender, QObject *parent)
    : Notifier(parent), m_db(db), m_sender(sender)
{
    startLoading([this] { loadBrandingSettings(); });
}

QCoro::Task<void> BrandingSettingsNotifier::loadBrandingSettings()
{
    // The database answers none both for "no row" and for a read failure (which it logs).
    QPointer<BrandingSettingsNotifier> alive(this);
    auto reading = m_db.getBrandingSettings();
    std::optional<BrandingSettings> settings = co_await reading;
    if (!alive)
        co_return;
    replaceState(m_state, AsyncState<std::optional<BrandingSettings>>::data(std::move(settings)));
    setStatus({});
    Q_EMIT refreshed();
}

// Receivers read the settings from userInfo only; the body stays small (the logo would
// otherwise travel twice).
QCoro::Task<bool> BrandingSettingsNotifier::saveBrandingSettings(BrandingSettings settings)
{
    if (auto valid = rules::checkBranding(settings); !valid)
        return refusedWrite(QStringLiteral("branding settings"), valid.error());
    return writeUpdateAnnounce<BrandingSettingsNotifier>(QPointer(this), m_db.saveBrandingSettings(settings),
                               &BrandingSettingsNotifier::loadBrandingSettings, m_sender,
                               {QString::number(settings.lastModified),
                                QLatin1String(sync::title::brandingSettingsChanged), sync::brandingInfo(settings)});
}

} // namespace tablebee

#include "branding_settings_notifier.h"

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
    return loadInto(m_state, [&db = m_db] {
        return db.getBrandingSettings().then(
            [](const std::optional<BrandingSettings> &s) { return Result<std::optional<BrandingSettings>>(s); });
    });
}

// Receivers read the settings from userInfo only; the body stays small (the logo would
// otherwise travel twice).
QCoro::Task<bool> BrandingSettingsNotifier::saveBrandingSettings(BrandingSettings settings)
{
    return writeReloadAnnounce(QPointer(this), m_db.saveBrandingSettings(settings),
                               &BrandingSettingsNotifier::loadBrandingSettings, m_sender,
                               {QString::number(settings.lastModified),
                                QLatin1String(sync::title::brandingSettingsChanged), sync::brandingInfo(settings)});
}

} // namespace tablebee

#include "branding_settings_notifier.h"

#include "database/branding_read.h"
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
    QPointer<BrandingSettingsNotifier> alive(this);
    auto reading = m_db.run([](DatabaseWorker &worker) { return readBrandingSettings(worker); });
    Result<std::optional<BrandingSettings>> settings = co_await reading;
    if (!alive)
        co_return;
    if (settings) {
        replaceState(m_state, AsyncState<std::optional<BrandingSettings>>::data(std::move(*settings)));
        setStatus({});
    } else {
        // "No settings" and "settings that could not be read" stay apart: whoever edits them
        // must not take the second for the first and write defaults over the stored row.
        replaceState(m_state, AsyncState<std::optional<BrandingSettings>>::error(settings.error()));
        setStatus(settings.error());
    }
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

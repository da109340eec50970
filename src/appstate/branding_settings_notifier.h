#pragma once

#include "notifier.h"

#include "database/database_service.h"
#include "records/branding_settings.h"

namespace tablebee {

/// The restaurant's logo, colours and receipt texts: none when the database holds no row, an
/// error when the row cannot be read (so that an editor does not save defaults over it).
class BrandingSettingsNotifier : public tablebee::Notifier {
    Q_OBJECT
public:
    /// Starts loading at once. `db` and `sender` outlive the notifier.
    BrandingSettingsNotifier(DatabaseService &db, MessageSender &sender, QObject *parent = nullptr);

    [[nodiscard]] const AsyncState<std::optional<BrandingSettings>> &state() const { return m_state; }

    QCoro::Task<void> loadBrandingSettings();
    /// Makes `settings` the only stored branding row and, reloaded, the state; then tells the
    /// other devices, which keep it when its lastModified is newer than theirs. True once
    /// stored; false changes nothing and sends nothing.
    QCoro::Task<bool> saveBrandingSettings(BrandingSettings settings);

private:
    DatabaseService &m_db;
    MessageSender &m_sender;
    AsyncState<std::optional<BrandingSettings>> m_state;
};

} // namespace tablebee

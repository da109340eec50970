#pragma once

#include "settings_station.h"
#include "sync_port.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

namespace tablebee {

/// The state behind one settings hub: the restaurant's name, the language and theme with
/// their pickers, the notices about the initial password and the built-in restaurant key, and
/// the sync tile. Name, language and theme are written to the preferences store at once and
/// the store's answer is reported.
///
/// Threads: the UI thread. `station` must outlive this object; QML sets it once.
class SettingsHub : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tablebee::SettingsStation *station READ station WRITE setStation NOTIFY stationChanged REQUIRED)
    Q_PROPERTY(QString restaurantName READ restaurantName NOTIFY restaurantNameChanged)
    /// The stored language's label, or the system default's.
    Q_PROPERTY(QString languageText READ languageText NOTIFY languageChanged)
    /// The stored language code, "" for the system's.
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    /// The picker's lines: the system default, then every language the application speaks,
    /// each {code, name (its own name), localName (its name in the language in force, "" when
    /// that is the same), checked}.
    Q_PROPERTY(QVariantList languageChoices READ languageChoices NOTIFY languageChanged)
    /// "system", "light" or "dark".
    Q_PROPERTY(QString themeMode READ themeMode NOTIFY themeModeChanged)
    Q_PROPERTY(bool initialPasswordNotice READ initialPasswordNotice NOTIFY noticesChanged)
    Q_PROPERTY(bool builtInKeyNotice READ builtInKeyNotice NOTIFY noticesChanged)
    /// The sync tile's request is under way.
    Q_PROPERTY(bool syncing READ syncing NOTIFY syncingChanged)
    /// How far the running request has come ("" until a device announced what it sends).
    Q_PROPERTY(QString syncProgress READ syncProgress NOTIFY syncProgressChanged)

public:
    enum class Saved { Done, Empty, Failed };
    Q_ENUM(Saved)

    explicit SettingsHub(QObject *parent = nullptr);

    [[nodiscard]] SettingsStation *station() const { return m_station; }
    void setStation(SettingsStation *station);
    [[nodiscard]] QString restaurantName() const;
    [[nodiscard]] QString languageText() const;
    [[nodiscard]] QString languageCode() const;
    [[nodiscard]] QVariantList languageChoices() const;
    [[nodiscard]] QString themeMode() const;
    [[nodiscard]] bool initialPasswordNotice() const;
    [[nodiscard]] bool builtInKeyNotice() const;
    [[nodiscard]] bool syncing() const { return m_syncing; }
    [[nodiscard]] QString syncProgress() const { return m_syncProgress; }
    /// The progress line of a request: records received of those announced; "" before any.
    [[nodiscard]] static QString progressText(const FullSyncProgress &progress);

    /// The language codes of the picker after the system default, in its order.
    [[nodiscard]] static QStringList languageCodes();
    /// A language's own name and its name in the language in force ("" for an unknown code).
    [[nodiscard]] static QString nativeName(const QString &code);
    [[nodiscard]] static QString localName(const QString &code);
    /// The text of how a sync request ended, and its tone ("warning", "success", "error").
    [[nodiscard]] static QString syncMessage(const SyncAsk &ask);
    [[nodiscard]] static QString syncTone(const SyncAsk &ask);

    /// Stores the trimmed name; Empty changes nothing.
    Q_INVOKABLE tablebee::SettingsHub::Saved saveRestaurantName(const QString &name);
    /// Stores and applies a language ("" follows the system); false when it was not stored.
    Q_INVOKABLE bool chooseLanguage(const QString &code);
    /// Stores "system", "light" or "dark"; false when it was not stored.
    Q_INVOKABLE bool chooseTheme(const QString &mode);
    /// Asks the other devices for their data; ends with syncFinished. Nothing while one runs.
    Q_INVOKABLE void sync();

Q_SIGNALS:
    void stationChanged();
    void restaurantNameChanged();
    void languageChanged();
    void themeModeChanged();
    void noticesChanged();
    void syncingChanged();
    void syncProgressChanged();
    void syncFinished(const QString &message, const QString &tone);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCoro::Task<void> runSync();
    void setSyncing(bool syncing);
    void setSyncProgress(const QString &text);

    QPointer<SettingsStation> m_station;
    bool m_syncing = false;
    QString m_syncProgress;
};

} // namespace tablebee

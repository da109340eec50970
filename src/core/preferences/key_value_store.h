#pragma once

#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace tablebee {

/// The per-user key-value preferences store. Setters return the store's success flag.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    [[nodiscard]] virtual std::optional<QString> getString(const QString &key) = 0;
    [[nodiscard]] virtual std::optional<qint64> getInt(const QString &key) = 0;
    [[nodiscard]] virtual bool setString(const QString &key, const QString &value) = 0;
    [[nodiscard]] virtual bool setInt(const QString &key, qint64 value) = 0;
    [[nodiscard]] virtual bool remove(const QString &key) = 0;
};

/// The store on QSettings: the platform's native per-user store, or an INI file in the
/// data folder when one was given. Every change is written through at once, so that a
/// failing store is reported where it happens.
class SettingsKeyValueStore final : public KeyValueStore {
public:
    /// The platform's native store for this program.
    SettingsKeyValueStore();
    /// An INI file at `iniPath`.
    explicit SettingsKeyValueStore(const QString &iniPath);
    ~SettingsKeyValueStore() override;

    std::optional<QString> getString(const QString &key) override;
    std::optional<qint64> getInt(const QString &key) override;
    bool setString(const QString &key, const QString &value) override;
    bool setInt(const QString &key, qint64 value) override;
    bool remove(const QString &key) override;

private:
    bool commit(const QString &key);
    std::unique_ptr<QSettings> m_settings;
};

} // namespace tablebee

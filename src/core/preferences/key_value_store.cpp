/*
 * Wraps a QSettings object behind the KeyValueStore interface. Reads return nothing for an absent
 * key, and getInt also returns nothing for a value that is not an integer. Every setter and remove
 * writes the change through commit before returning whether the store reported no error.
 */
#include "key_value_store.h"

#include "util/logging.h"

#include <QSettings>

namespace tablebee {

// QSettings picks the platform's native per-user location from the organisation and application
// names given here.
SettingsKeyValueStore::SettingsKeyValueStore()
    : m_settings(std::make_unique<QSettings>(QStringLiteral("Tablebee"), QStringLiteral("Tablebee")))
{
}

SettingsKeyValueStore::SettingsKeyValueStore(const QString &iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

SettingsKeyValueStore::~SettingsKeyValueStore() = default;

std::optional<QString> SettingsKeyValueStore::getString(const QString &key)
{
    const QVariant v = m_settings->value(key);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

std::optional<qint64> SettingsKeyValueStore::getInt(const QString &key)
{
    const QVariant v = m_settings->value(key);
    if (!v.isValid())
        return std::nullopt;
    bool ok = false;
    // Text that is not a whole number, such as "abc", fails toLongLong; it is logged and read as
    // absent rather than as 0.
    const qint64 n = v.toLongLong(&ok);
    if (!ok) {
        qCWarning(lcPreferences) << "preference" << key << "is not an integer; treated as absent";
        return std::nullopt;
    }
    return n;
}

bool SettingsKeyValueStore::commit(const QString &key)
{
    // sync writes the change now, so status() reflects that write; the key only names the failure
    // in the log.
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        qCWarning(lcPreferences) << "cannot write preference" << key << "to" << m_settings->fileName();
        return false;
    }
    return true;
}

bool SettingsKeyValueStore::setString(const QString &key, const QString &value)
{
    m_settings->setValue(key, value);
    return commit(key);
}

bool SettingsKeyValueStore::setInt(const QString &key, qint64 value)
{
    m_settings->setValue(key, value);
    return commit(key);
}

bool SettingsKeyValueStore::remove(const QString &key)
{
    m_settings->remove(key);
    return commit(key);
}

} // namespace tablebee

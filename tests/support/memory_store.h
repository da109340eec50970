/*
 * Keeps KeyValueStore values in a QHash in memory. Setting and removing go through the failWrites
 * check, which returns false and leaves the hash untouched, while reads ignore it.
 */
#pragma once

#include "preferences/key_value_store.h"

#include <QHash>
#include <QVariant>

namespace tablebee::testing {

/// The platform's key-value store in memory; can be told to refuse writes.
class MemoryStore final : public KeyValueStore {
public:
    QHash<QString, QVariant> values;
    bool failWrites = false;

    std::optional<QString> getString(const QString &key) override
    {
        // Any stored variant is converted with toString, so a value stored by setInt reads back as
        // its decimal text.
        return values.contains(key) ? std::optional<QString>(values[key].toString()) : std::nullopt;
    }
    std::optional<qint64> getInt(const QString &key) override
    {
        // A stored text that is not a number converts to 0 rather than to nullopt.
        return values.contains(key) ? std::optional<qint64>(values[key].toLongLong()) : std::nullopt;
    }
    bool setString(const QString &key, const QString &value) override { return write(key, value); }
    bool setInt(const QString &key, qint64 value) override { return write(key, value); }
    bool remove(const QString &key) override
    {
        if (failWrites)
            return false;
        values.remove(key);
        return true;
    }

private:
    bool write(const QString &key, const QVariant &value)
    {
        if (failWrites)
            return false;
        values[key] = value;
        return true;
    }
};

} // namespace tablebee::testing

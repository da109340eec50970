#pragma once

// The edges of the role selection for tests: a messaging port that answers joins when told
// to, an in-memory preferences store, a sender that sends nothing, and one device's state
// over a real database in a temporary folder.

#include "role_selection.h"

#include "database/database_service.h"
#include "preferences/key_value_store.h"
#include "preferences/preferences_service.h"
#include "sync/hive_protocols.h"

#include <QTemporaryDir>

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>

namespace tablebee {

class NoSender final : public MessageSender {
public:
    QCoro::Task<void> sendMessage(QString, QString, Json) override { co_return; }
};

class MemoryStore final : public KeyValueStore {
public:
    QHash<QString, QString> values;
    std::optional<QString> getString(const QString &key) override
    {
        return values.contains(key) ? std::optional<QString>(values[key]) : std::nullopt;
    }
    std::optional<qint64> getInt(const QString &key) override
    {
        return values.contains(key) ? std::optional<qint64>(values[key].toLongLong()) : std::nullopt;
    }
    bool setString(const QString &key, const QString &value) override
    {
        values[key] = value;
        return true;
    }
    bool setInt(const QString &key, qint64 value) override { return setString(key, QString::number(value)); }
    bool remove(const QString &key) override { return values.remove(key) > 0; }
};

/// The messaging service as the role selection sees it: records each join and answers it
/// when told to (`finish`), so that a test can act while a join is under way.
class FakeMessaging final : public MessagingPort {
    Q_OBJECT
public:
    MessagingBackend backend = MessagingBackend::none;
    int peers = 0;
    QList<std::optional<QString>> joins;
    RefreshCallbacks callbacks;
    int callbackInstalls = 0;
    std::function<void()> joinStarted;

    MessagingBackend currentBackend() const override { return backend; }
    int peerCount() const override { return peers; }
    QCoro::Task<bool> connect(std::optional<QString> roomName) override
    {
        joins.append(roomName);
        if (joinStarted)
            joinStarted();
        auto answered = qCoro(this, &FakeMessaging::answered);
        const bool ok = co_await answered;
        if (ok)
            backend = MessagingBackend::hive;
        co_return ok;
    }
    void setRefreshCallbacks(RefreshCallbacks c) override
    {
        callbacks = std::move(c);
        ++callbackInstalls;
    }
    void finish(bool ok) { Q_EMIT answered(ok); }

Q_SIGNALS:
    void answered(bool ok);
};

struct Device {
    QTemporaryDir dir;
    DatabaseService db{DatabaseOptions{dir.filePath(QStringLiteral("ordersystem.db")), QStringLiteral("804927"), 1000}};
    MemoryStore store;
    PreferencesService prefs{store};
    NoSender sender;
    AppState state{db, sender, prefs};
    FakeMessaging messaging;
};

} // namespace tablebee

#pragma once

// The edges of the role selection for tests: a messaging port that answers joins when told
// to and writes its connection state as the real service does, and one device's state over a
// real database in a temporary folder (with the shared in-memory store and sender).

#include "role_selection.h"

#include "fake_sender.h"
#include "memory_store.h"

#include "database/database_service.h"
#include "preferences/preferences_service.h"
#include "sync/room_name.h"

#include <QTemporaryDir>

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>

namespace tablebee {

/// The messaging service as the role selection sees it: records each join (the room it would
/// name after `address`) and answers it when told to (`finish`), so that a test can act while
/// a join is under way.
class FakeMessaging final : public MessagingPort {
    Q_OBJECT
public:
    ConnectionState state;
    std::optional<QString> address;
    QList<std::optional<QString>> joins;
    std::function<void()> joinStarted;

    const ConnectionState &connection() const override { return state; }
    QCoro::Task<bool> connect() override
    {
        joins.append(roomNameFor(address));
        state.setPhase(ConnectionState::Phase::connecting);
        if (joinStarted)
            joinStarted();
        auto answered = qCoro(this, &FakeMessaging::answered);
        const bool ok = co_await answered;
        state.setPhase(ok ? ConnectionState::Phase::joined : ConnectionState::Phase::offline);
        co_return ok;
    }
    void finish(bool ok) { Q_EMIT answered(ok); }

Q_SIGNALS:
    void answered(bool ok);
};

struct Device {
    QTemporaryDir dir;
    DatabaseService db{DatabaseOptions{dir.filePath(QStringLiteral("ordersystem.db")), QStringLiteral("804927"), 1000}};
    testing::MemoryStore store;
    PreferencesService prefs{store};
    testing::FakeSender sender;
    AppState state{db, sender, prefs};
    FakeMessaging messaging;
};

} // namespace tablebee

#pragma once

// Room clients for tests of the sync service: one that only takes messages, and one whose
// joins succeed or fail as scripted.

#include "sync/hive_protocols.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <QCoro/QCoroTimer>

#include <chrono>
#include <deque>
#include <functional>

namespace tablebee::testing {

/// Takes the messages handed to it (while `accept`), in order.
class FakeHiveClient final : public HiveClient {
public:
    QStringList sent;
    QList<QPair<QString, QString>> sentTo; // (peer, text) of addressed messages
    bool accept = true;
    /// Told of each addressed message as it is taken, before anything else runs.
    std::function<void(const QString &peerId, const QString &text)> onSentTo;
    bool sendServerMessage(const QString &text) override
    {
        if (!accept)
            return false;
        sent.append(text);
        return true;
    }
    bool sendServerMessageTo(const QString &peerId, const QString &text) override
    {
        if (!accept)
            return false;
        sentTo.append({peerId, text});
        if (onSentTo)
            onSentTo(peerId, text);
        return true;
    }
};

/// A room client whose joins succeed or fail as scripted, after a short delay, and report to
/// the lifecycle delegate as the real client does.
class ScriptedRoomClient final : public HiveRoomClient {
public:
    std::deque<bool> outcomes; // taken one per join; empty = succeed
    int joins = 0;
    QStringList rooms;
    QList<QMap<QString, QString>> userData;
    QStringList sent;
    int acceptBudget = -1; // messages still taken; -1 = any number
    std::chrono::milliseconds joinTime{5};
    HiveLifecycleDelegate *lifecycle = nullptr;
    HiveRemotePeerDelegate *peers = nullptr;
    HiveMessagesDelegate *messages = nullptr;

    void setLifecycleDelegate(HiveLifecycleDelegate *d) override { lifecycle = d; }
    void setRemotePeerDelegate(HiveRemotePeerDelegate *d) override { peers = d; }
    void setMessagesDelegate(HiveMessagesDelegate *d) override { messages = d; }
    bool sendServerMessage(const QString &text) override
    {
        if (acceptBudget == 0)
            return false;
        if (acceptBudget > 0)
            --acceptBudget;
        sent << text;
        return true;
    }
    QCoro::Task<Result<Done>> connectToRoom(QString room, QMap<QString, QString> data) override
    {
        ++joins;
        rooms << room;
        userData << data;
        auto waiting = QCoro::sleepFor(joinTime);
        co_await waiting;
        bool ok = true;
        if (!outcomes.empty()) {
            ok = outcomes.front();
            outcomes.pop_front();
        }
        if (ok) {
            lifecycle->onConnectedToRoom();
            co_return Result<Done>(Done{});
        }
        lifecycle->onConnectionFailed(QStringLiteral("refused"));
        co_return Result<Done>(fail(QStringLiteral("refused")));
    }
    QCoro::Task<void> disconnect() override
    {
        lifecycle->onDisconnectedFromRoom(QStringLiteral("Disconnected"));
        co_return;
    }
    /// The server went away.
    void drop() { lifecycle->onDisconnectedFromRoom(QStringLiteral("transport close")); }
};

} // namespace tablebee::testing

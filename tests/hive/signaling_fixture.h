#pragma once

// A signalling server for client tests: the in-process Socket.IO server answering
// "joinRoom" with "inRoom" (unless told otherwise), and helpers to run coroutines.

#include "fake_servers.h"

#include "util/result.h"

#include <QCoro/QCoroTask>
#include <QTest>

namespace tablebee::hive::testing {

struct RoomServer {
    FakeSioServer sio;
    bool answerJoin = true;
    Json inRoom = Json{{"type", "inRoom"}, {"sid", "peer-A"}, {"rid", "room-1"}, {"tieBreaker", 5.5},
                       {"pc_config", {{"iceServers", Json::array({Json{{"urls", "stun:x"}}})}}}};
    std::vector<Json> joins;

    RoomServer()
    {
        sio.onEvent = [this](const QString &name, const Json &arg) {
            if (name != QLatin1String("message") || !arg.is_string())
                return;
            const Json m = Json::parse(arg.get<std::string>());
            if (m.value("type", "") == "joinRoom") {
                joins.push_back(m);
                if (answerJoin)
                    sio.sendMessage(inRoom);
            }
        };
    }
    [[nodiscard]] QUrl url() const { return QUrl(sio.url()); }
    /// The client's "message" events of one type.
    [[nodiscard]] std::vector<Json> sent(const char *type) const
    {
        std::vector<Json> out;
        for (const auto &m : sio.messages())
            if (m.value("type", "") == type)
                out.push_back(m);
        return out;
    }
};

/// Runs a task to its end on the test's event loop (at most 30 s; a task that never ends
/// gives the result "task did not finish").
template<typename T>
T run(QCoro::Task<T> task)
{
    auto out = std::make_shared<std::optional<T>>();
    auto continuation = task.then([out](T value) { out->emplace(std::move(value)); });
    (void)QTest::qWaitFor([&] { return out->has_value(); }, 30000);
    if (!out->has_value())
        return T(tablebee::fail(QStringLiteral("task did not finish")));
    return std::move(**out);
}

inline void run(QCoro::Task<void> task)
{
    auto done = std::make_shared<bool>(false);
    auto continuation = task.then([done] { *done = true; });
    QVERIFY(QTest::qWaitFor([&] { return *done; }, 30000));
}

} // namespace tablebee::hive::testing

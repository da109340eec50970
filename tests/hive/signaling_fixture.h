#pragma once

// A signalling server for client tests: the in-process Socket.IO server answering
// "joinRoom" with "inRoom" (unless told otherwise), and helpers to run coroutines.

#include "fake_servers.h"

#include <QCoro/QCoroTask>
#include <QTest>

namespace tablebee::hive::testing {

inline QString dumped(const Json &j) { return QString::fromStdString(j.dump()); }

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

/// Runs a task to its end on the test's event loop.
template<typename T>
T run(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

} // namespace tablebee::hive::testing

#pragma once

#include "sync/hive_protocols.h"

#include <QList>
#include <QTimer>

#include <QCoro/QCoroTimer>

#include <functional>
#include <stdexcept>

namespace tablebee::testing {

struct SentMessage {
    QString body;
    QString title;
    Json userInfo;
};

/// The sync service as the state holders see it: records every call, and can be slow or
/// fail. `onSend` runs when a message is handed over, before the send completes.
class FakeSender final : public MessageSender {
public:
    QList<SentMessage> sent;
    std::function<void(const SentMessage &)> onSend;
    int delayMs = 0;
    bool fail = false;
    int completed = 0;

    QCoro::Task<void> sendMessage(QString body, QString title, Json userInfo) override
    {
        sent.append(SentMessage{std::move(body), std::move(title), std::move(userInfo)});
        if (onSend)
            onSend(sent.back());
        if (delayMs > 0) {
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(delayMs);
            co_await timer;
        }
        if (fail)
            throw std::runtime_error("room unreachable");
        ++completed;
    }
};

} // namespace tablebee::testing

#include "notifier.h"

#include "appstate_logging.h"

#include <exception>

namespace tablebee {

QCoro::Task<void> announce(MessageSender &sender, QString body, QString title, Json userInfo)
{
    bool failed = false;
    QString failure;
    try {
        auto sending = sender.sendMessage(std::move(body), title, std::move(userInfo));
        co_await sending;
    } catch (const std::exception &e) {
        failed = true;
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failed = true;
        failure = QStringLiteral("unknown error");
    }
    if (failed)
        qCWarning(lcAppState).noquote() << "Failed to send " + title + " message: " + failure;
}

QString jsonText(const Json &json)
{
    return QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace tablebee

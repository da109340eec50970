/*
 * Renders a HiveError as one log line and builds one from an event's data; a bad data shape throws
 * nlohmann's type error (id 302) rather than returning an error value.
 */
#include "hive_error.h"

namespace tablebee {

QString HiveError::toString() const
{
    QString text = QStringLiteral("HiveError(%1): %2").arg(code).arg(message);
    if (details)
        text += QStringLiteral(" - ") + fromStd(details->dump(-1, ' ', false, Json::error_handler_t::replace));
    return text;
}

HiveError HiveError::fromEventData(const Json &data, const QString &fallbackMessage)
{
    if (!data.is_object())
        throw Json::type_error::create(302, "error data is not an object but " + std::string(data.type_name()), &data);
    HiveError e;
    // A null code counts as absent and keeps -1.
    if (auto it = data.find("code"); it != data.end() && !it->is_null()) {
        if (!it->is_number_integer())
            throw Json::type_error::create(302, "\"code\" is not an integer", &data);
        e.code = it->get<qint64>();
    }
    e.message = data.contains("message") && !data["message"].is_null()
        ? fromStd(data["message"].get<std::string>())
        : fallbackMessage;
    e.details = data;
    return e;
}

} // namespace tablebee

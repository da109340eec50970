#include "json.h"

#include "protocol/socket_io.h"

#include <QStringDecoder>

namespace tablebee {

QString fromUtf8Exact(QByteArrayView utf8)
{
    // Only a text that starts with the encoded U+FEFF needs the slower decoder.
    if (utf8.size() < 3 || uchar(utf8[0]) != 0xEF || uchar(utf8[1]) != 0xBB || uchar(utf8[2]) != 0xBF)
        return QString::fromUtf8(utf8);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(utf8);
}

Json parseOutsideJson(std::string_view text)
{
    auto parsed = protocol::sio::parseJson(text);
    if (!parsed)
        return Json(Json::value_t::discarded);
    return std::move(parsed).value();
}

} // namespace tablebee

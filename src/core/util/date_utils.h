#pragma once

#include <QDateTime>
#include <QString>

namespace tablebee {

class AppDateUtils {
public:
    /// Today's local date as eight ASCII digits, yyyyMMdd, whatever the interface language.
    [[nodiscard]] static QString getCurrentDateStr();
    [[nodiscard]] static QString dateStr(const QDate &date);
};

} // namespace tablebee

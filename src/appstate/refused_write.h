#pragma once

#include <QString>

#include <QCoro/QCoroTask>

namespace tablebee {

/// A write the record rules refuse (`records/record_rules.h`): nothing is written or
/// announced; logged with what was refused and why, and answered false.
QCoro::Task<bool> refusedWrite(QString what, QString why);

} // namespace tablebee

#pragma once

#include <QLoggingCategory>

// The room client's category: "tablebee.hive".
Q_DECLARE_LOGGING_CATEGORY(lcHive)

#pragma once

#include <QLoggingCategory>

// The state holders' category ("tablebee.appstate").
Q_DECLARE_LOGGING_CATEGORY(lcAppState)

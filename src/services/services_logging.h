/*
 * Declares the services logging category so that other files can log under it.
 */
#pragma once

#include <QLoggingCategory>

namespace tablebee {
Q_DECLARE_LOGGING_CATEGORY(lcServices)
}

/*
 * Defines lcHive, the category that all of the room client's log output goes under.
 */
#include "hive_logging.h"

Q_LOGGING_CATEGORY(lcHive, "tablebee.hive")

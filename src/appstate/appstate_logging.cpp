/*
 * Defines the category declared in the header, named "tablebee.appstate".
 */
#include "appstate_logging.h"

Q_LOGGING_CATEGORY(lcAppState, "tablebee.appstate")

/*
 * Defines the services logging category under the name tablebee.services.
 */
#include "services_logging.h"

namespace tablebee {
Q_LOGGING_CATEGORY(lcServices, "tablebee.services")
}

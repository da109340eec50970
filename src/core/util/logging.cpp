/*
 * Defines the per-layer logging categories, each named under the "tablebee." prefix.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcDatabase, "tablebee.database")
Q_LOGGING_CATEGORY(lcPreferences, "tablebee.preferences")
Q_LOGGING_CATEGORY(lcConfig, "tablebee.config")
Q_LOGGING_CATEGORY(lcCipher, "tablebee.cipher")
Q_LOGGING_CATEGORY(lcSync, "tablebee.sync")

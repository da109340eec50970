#pragma once

// The error type is shared with the messaging service, which receives it as a delegate.
#include "sync/hive_error.h"

namespace tablebee::hive {
using tablebee::HiveError;
}

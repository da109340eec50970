#pragma once

// How the room client reports to the application: the three delegate protocols, declared
// with the messaging service that implements them.

#include "models/hive_error.h"
#include "sync/hive_protocols.h"

namespace tablebee::hive {

using tablebee::HiveLifecycleDelegate;
using tablebee::HiveMessagesDelegate;
using tablebee::HiveRemotePeerDelegate;

} // namespace tablebee::hive

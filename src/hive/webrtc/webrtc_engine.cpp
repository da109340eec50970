/*
 * Gives the lowercase W3C name of each ICE connection state.
 */
#include "webrtc_engine.h"

namespace tablebee::hive {

const char *iceStateName(IceConnectionState state)
{
    switch (state) {
    case IceConnectionState::New:
        return "new";
    case IceConnectionState::Checking:
        return "checking";
    case IceConnectionState::Connected:
        return "connected";
    case IceConnectionState::Completed:
        return "completed";
    case IceConnectionState::Failed:
        return "failed";
    case IceConnectionState::Disconnected:
        return "disconnected";
    case IceConnectionState::Closed:
        return "closed";
    }
    // Reached only for a value cast outside the enumeration.
    return "unknown";
}

} // namespace tablebee::hive

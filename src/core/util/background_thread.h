#pragma once

#include <sys/resource.h>
#include <unistd.h>

namespace tablebee {

/// Marks the calling thread as background work (the database's thread, the pool's threads
/// that decipher, decode and build sync messages): it yields the processor to the UI thread
/// of its own program when both want it, so that a large sync does not hold up the screen
/// on a device with few cores. Once per thread; a refusal by the system changes nothing.
inline void runAsBackgroundThread()
{
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
    constexpr int kBackgroundNice = 5;
    // On Linux a thread is a task of its own: this sets its niceness alone.
    (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kBackgroundNice);
}

} // namespace tablebee

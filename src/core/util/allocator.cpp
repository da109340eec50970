#include "allocator.h"

#include <cstdlib> // defines __GLIBC__ on glibc systems

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tablebee {

void tuneAllocator()
{
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    // Setting the two above fixes the size from which blocks are mapped apart at its default
    // of 128 KB: every message and photo batch of a sync would then be mapped afresh and
    // fault its pages in on first touch (on the UI thread, 20-30 ms at a time). Blocks up to
    // 4 MB come from the reused heap; larger ones are still mapped and returned, which keeps
    // the peak of a full sync near what it holds.
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
#endif
}

} // namespace tablebee

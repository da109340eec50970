#pragma once

namespace tablebee {

/// Keeps freed heap memory in the process instead of handing it back to the kernel after
/// every large listing: without it, each listing of thousands of bills faults its pages in
/// anew. Call once at start, before other threads run.
void tuneAllocator();

} // namespace tablebee

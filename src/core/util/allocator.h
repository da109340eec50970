#pragma once

namespace tablebee {

/// Keeps freed heap memory in the process instead of handing it back to the kernel after
/// every large listing or message: without it, each listing of thousands of bills and each
/// large sync message faults its pages in anew. The programs call it first thing in main(),
/// before other threads run.
void tuneAllocator();

} // namespace tablebee

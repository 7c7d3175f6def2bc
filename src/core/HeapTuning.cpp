// The C library's allocator, set up once as the library loads, so the
// program, its tests and its benchmarks all allocate alike.
//
// Its "fast bins" keep small freed blocks unmerged and merge them all later,
// at the next large request. A production is hundreds of thousands of small
// objects: closing one (when a drill or a package is opened over it) left
// them all in those bins, and the next large request walked them again long
// after they had left the cache (a fifth of opening a drill). Without fast
// bins a small block is merged as it is freed, while it is still in the
// cache; the per-thread cache in front of the bins still serves the
// allocations that come and go quickly.
//
// Every frame the software GL (and the drawing before it) takes megabytes
// in blocks of 64 KB and more and gives them all back when the frame is
// done. Left to itself the allocator handed the freed top of the heap back
// to the system after each frame, or served the larger blocks by mapping
// fresh memory, so the next frame took the same memory again page by page,
// every page faulted in and cleared by the system: two thirds of a playing
// frame's main thread on some runs, a few per cent on others (depending on
// how earlier frees had moved the allocator's own limits). The limits are
// fixed instead: blocks under 4 MB come from the heap, and the heap keeps
// up to 32 MB free at its top.

#include <malloc.h>

namespace
{
const bool heapTuned = [] {
#ifdef M_MXFAST
    mallopt(M_MXFAST, 0);
#endif
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
    return true;
}();
} // namespace

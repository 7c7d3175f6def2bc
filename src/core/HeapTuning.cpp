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

#include <malloc.h>

namespace
{
const bool heapTuned = [] {
#ifdef M_MXFAST
    mallopt(M_MXFAST, 0);
#endif
    return true;
}();
} // namespace

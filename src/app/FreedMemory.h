#pragma once
// Handing freed memory back to the system, where the C library allows it (glibc).
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace nk {

// Large blocks (images, sounds, textures) get memory of their own, returned the moment they are
// freed. By default glibc raises that threshold to the largest block freed so far (the 17 MB drawn
// atlas, at start-up) and then lets each heap keep up to twice as much unused.
inline void ReturnLargeBlocksAtOnce() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

// Start-up frees far more than it keeps (the drawn atlas, the synthesised sounds, the helper
// threads' heaps), and the allocator would otherwise hold all of it for the rest of the run.
inline void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace nk

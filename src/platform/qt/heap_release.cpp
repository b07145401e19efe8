#include "platform/qt/heap_release.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velkor {

void ReturnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
    // glibc's own starting value; setting it fixes it, which also fixes the trim threshold.
    constexpr int kMapFrom = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMapFrom);
#endif
}

} // namespace velkor

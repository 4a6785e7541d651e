#include "platform/Kept_Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Free memory kept at the top of the heap, and the size from which a block gets its own mapping (and
// goes back to the system when freed).
constexpr int Kept_Free_Memory = 64 * 1024 * 1024;
constexpr int Largest_Heap_Block = 32 * 1024 * 1024;

}  // namespace

void Keep_Freed_Memory()
{
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, Kept_Free_Memory);
  mallopt(M_MMAP_THRESHOLD, Largest_Heap_Block);
#endif
}

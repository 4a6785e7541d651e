#include "platform/Kept_Memory.h"

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ where the C library is glibc
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/mman.h>
#include <unistd.h>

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

bool Fault_In_Heap(size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
  // The block comes from the heap and goes back to it: what it spanned stays with the heap, ready.
  void* block = std::malloc(bytes);
  if (!block) return false;
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t first = (reinterpret_cast<uintptr_t>(block) + page - 1) & ~(page - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(page - 1);
  const bool done = end > first && madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) == 0;
  std::free(block);
  return done;
#else
  (void)bytes;
  return false;
#endif
}

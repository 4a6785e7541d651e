#include "platform/Kept_Memory.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>

// Each test runs in a process of its own: what these set holds for the whole process.
namespace {

constexpr size_t Megabyte = 1u << 20;

long Minor_Faults()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// Writes a fresh block of `bytes` and frees it.
void Write_Block(size_t bytes)
{
  void* block = std::malloc(bytes);
  ASSERT_NE(block, nullptr);
  std::memset(block, 1, bytes);
  asm volatile("" : : "r"(block) : "memory");  // the block is written, not optimized away
  std::free(block);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Own_Allocator = true;  // the sanitizer's allocator keeps a heap of its own
#else
constexpr bool Own_Allocator = false;
#endif

}  // namespace

TEST(Kept_Memory, ABlockOfMegabytesFreedStaysWithTheHeap)
{
  if (Own_Allocator) GTEST_SKIP() << "the sanitizer's allocator keeps a heap of its own";
  Keep_Freed_Memory();
  Write_Block(4 * Megabyte);
  EXPECT_GE(mallinfo2().fordblks, 4 * Megabyte);
}

TEST(Kept_Memory, HeapFaultedInAheadIsWrittenWithoutFaults)
{
  if (Own_Allocator) GTEST_SKIP() << "the sanitizer's allocator keeps a heap of its own";
  Keep_Freed_Memory();
  if (!Fault_In_Heap(8 * Megabyte)) GTEST_SKIP() << "this system faults memory in only as it is written";
  const long before = Minor_Faults();
  Write_Block(4 * Megabyte);  // a thousand pages, each a fault when written afresh
  EXPECT_LT(Minor_Faults() - before, 64);
}

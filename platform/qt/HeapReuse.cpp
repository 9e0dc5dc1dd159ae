#include "platform/qt/HeapReuse.h"

#include <malloc.h>

namespace platform::qt {
namespace {

// Blocks up to the C library's largest threshold come from the heap, not from a mapping of
// their own, and the heap keeps this much free memory at its top before it shrinks.
constexpr int kLargestHeapBlock = 32 * 1024 * 1024;
constexpr int kKeptFreeMemory = 128 * 1024 * 1024;

}  // namespace

void KeepFreedBlocksForReuse() {
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
}

}  // namespace platform::qt

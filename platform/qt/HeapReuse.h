#pragma once

namespace platform::qt {

// Has the C library keep the memory of freed large blocks for the next ones. A page read makes
// texts of a megabyte and more and frees them before the next read; handed back to the kernel
// at once, as they are by default, every read faulted its pages in afresh.
void KeepFreedBlocksForReuse();

}  // namespace platform::qt

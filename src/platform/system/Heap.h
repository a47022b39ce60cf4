#pragma once

#include <thread>

namespace tq {

/// Sets the allocator up for a game, and has the system map the memory that start-up will need on a thread of its
/// own. Otherwise each page costs a fault when it is first touched, and the faults take longer than the loading.
/// It does nothing where the C library or the kernel cannot.
[[nodiscard]] std::jthread prepareHeap();

/// Hands the system back the pages that the allocator holds free, such as those of a scene that has gone. The
/// allocator keeps them otherwise, scattered between the blocks in use, and the game grows from one level to the next.
void returnFreeMemory();

}  // namespace tq

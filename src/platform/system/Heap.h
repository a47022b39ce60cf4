#pragma once

#include <thread>

namespace tq {

/// Sets the allocator up for a game, and has the system map the memory that start-up will need on a thread of its
/// own. Otherwise each page costs a fault when it is first touched, and the faults take longer than the loading.
/// It does nothing where the C library or the kernel cannot.
[[nodiscard]] std::jthread prepareHeap();

/// Lets the heap give back what it set aside for start-up, which would otherwise stay with the game as it plays.
void endHeapStartUp();

}  // namespace tq

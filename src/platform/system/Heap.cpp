#include "platform/system/Heap.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace tq {

#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)

namespace {

constexpr int megabyte = 1 << 20;
constexpr std::uintptr_t hugePage = 2 * megabyte;
constexpr std::uintptr_t smallPage = 4096;

// On a software renderer. What is set aside takes no memory until it is used.
constexpr int startUpNeed = 72 * megabyte;
constexpr int setAside = 128 * megabyte;
/// After start-up, free space beyond this at the end of the heap goes back to the system.
constexpr int keptAfterStartUp = 64 * megabyte;

std::uintptr_t endOfHeap() {
    return reinterpret_cast<std::uintptr_t>(::sbrk(0));
}

/// Leaves the contents alone, so it does not matter who is using them.
void advise(std::uintptr_t start, std::size_t length, int advice) {
    ::madvise(reinterpret_cast<void*>(start), length, advice);  // NOLINT(performance-no-int-to-ptr)
}

/// Makes the heap grow by the padding, which stays free. The block that does it must come from the heap, and not be
/// mapped on its own as large ones are.
void growHeap(int padding) {
    const std::size_t size = ::mallinfo2().fordblks + megabyte;
    ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(size) + megabyte);
    ::mallopt(M_TOP_PAD, padding);
    void* volatile block = std::malloc(size);
    std::free(block);
    ::mallopt(M_TOP_PAD, megabyte);
    ::mallopt(M_MMAP_THRESHOLD, megabyte);
}

}  // namespace

std::jthread prepareHeap() {
    // A software renderer allocates and frees large blocks in every frame. Left alone, the allocator would return them
    // to the system each time, and take them back a page fault at a time. Larger ones, such as textures and the
    // buffers of a whole picture, live for a level or longer: once the free space at the end of the heap is used up,
    // they are mapped on their own, go back to the system when they are freed, and leave no holes in the heap. Until
    // then they come from the space mapped in advance: the page faults of a multisampled picture alone took 13 ms of
    // the first frame.
    ::mallopt(M_MMAP_THRESHOLD, megabyte);
    ::mallopt(M_TRIM_THRESHOLD, setAside + 32 * megabyte);

    const std::uintptr_t start = (endOfHeap() + hugePage - 1) / hugePage * hugePage;
    growHeap(setAside);
    const std::uintptr_t end = endOfHeap() / hugePage * hugePage;
    if (end < start + startUpNeed)
        return {};

    advise(start, end - start, MADV_HUGEPAGE);
    // The thread touches each page rather than asking the system to map them. A page fault takes only the lock of the
    // heap's own mapping, while that request holds the lock of the whole address space, which every library that
    // loads and every shader that is compiled must take to set their pages' protection: the main thread and the one
    // that reads the scenes waited for it at every step. Other threads may already be using the memory, so the touch
    // adds nothing, atomically, and leaves whatever they wrote.
    return std::jthread([start](const std::stop_token& stop) {
        for (std::uintptr_t page = start; page < start + startUpNeed && !stop.stop_requested(); page += smallPage) {
            char* const byte = reinterpret_cast<char*>(page);  // NOLINT(performance-no-int-to-ptr)
            std::atomic_ref(*byte).fetch_or(0, std::memory_order_relaxed);
        }
    });
}

void endHeapStartUp() {
    ::mallopt(M_TRIM_THRESHOLD, keptAfterStartUp);
}

#else

std::jthread prepareHeap() {
    return {};
}

void endHeapStartUp() {}

#endif

}  // namespace tq

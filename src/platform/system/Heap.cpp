#include "platform/system/Heap.h"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace tq {

#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)

namespace {

constexpr int megabyte = 1 << 20;
constexpr std::uintptr_t hugePage = 2 * megabyte;

// On a software renderer. What is set aside takes no memory until it is used.
constexpr int startUpNeed = 72 * megabyte;
constexpr int setAside = 128 * megabyte;

std::uintptr_t endOfHeap() {
    return reinterpret_cast<std::uintptr_t>(::sbrk(0));
}

/// Leaves the contents alone, so it does not matter who is using them.
void advise(std::uintptr_t start, std::size_t length, int advice) {
    ::madvise(reinterpret_cast<void*>(start), length, advice);  // NOLINT(performance-no-int-to-ptr)
}

/// Makes the heap grow by the padding, which stays free.
void growHeap(int padding) {
    ::mallopt(M_TOP_PAD, padding);
    void* volatile block = std::malloc(::mallinfo2().fordblks + megabyte);
    std::free(block);
    ::mallopt(M_TOP_PAD, megabyte);
}

}  // namespace

std::jthread prepareHeap() {
    // A software renderer allocates and frees large blocks in every frame. Left alone, the allocator would return them
    // to the system each time, and take them back a page fault at a time. Larger ones, such as textures and the
    // buffers of a whole picture, live for a level or longer: mapped on their own, they go back to the system when they
    // are freed, and leave no holes in the heap for it to keep.
    ::mallopt(M_MMAP_THRESHOLD, megabyte);
    ::mallopt(M_TRIM_THRESHOLD, setAside + 32 * megabyte);

    const std::uintptr_t start = (endOfHeap() + hugePage - 1) / hugePage * hugePage;
    growHeap(setAside);
    const std::uintptr_t end = endOfHeap() / hugePage * hugePage;
    if (end < start + startUpNeed)
        return {};

    advise(start, end - start, MADV_HUGEPAGE);
    // A page at a time, because libraries cannot be loaded during a call.
    return std::jthread([start](const std::stop_token& stop) {
        for (std::uintptr_t page = start; page < start + startUpNeed && !stop.stop_requested(); page += hugePage)
            advise(page, hugePage, MADV_POPULATE_WRITE);
    });
}

#else

std::jthread prepareHeap() {
    return {};
}

#endif

}  // namespace tq

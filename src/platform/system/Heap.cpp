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

#ifndef MADV_COLLAPSE
constexpr int MADV_COLLAPSE = 25;  // Since Linux 6.1; older kernels refuse it.
#endif

/// What `prepareHeap` mapped in huge pages, which a trim breaks into small ones.
std::uintptr_t mappedStart = 0;
std::uintptr_t mappedEnd = 0;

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

/// A page at a time, on a thread of its own, because libraries cannot be loaded during a call.
std::jthread adviseEachPage(int advice) {
    return std::jthread([advice, start = mappedStart, end = mappedEnd](const std::stop_token& stop) {
        for (std::uintptr_t page = start; page < end && !stop.stop_requested(); page += hugePage)
            advise(page, hugePage, advice);
    });
}

}  // namespace

std::jthread prepareHeap() {
    // A software renderer allocates and frees megabytes in every frame. Left alone, the allocator would return them to
    // the system each time, and take them back a page fault at a time.
    ::mallopt(M_MMAP_THRESHOLD, 16 * megabyte);
    ::mallopt(M_TRIM_THRESHOLD, setAside + 32 * megabyte);

    const std::uintptr_t start = (endOfHeap() + hugePage - 1) / hugePage * hugePage;
    growHeap(setAside);
    const std::uintptr_t end = endOfHeap() / hugePage * hugePage;
    if (end < start + startUpNeed)
        return {};

    advise(start, end - start, MADV_HUGEPAGE);
    mappedStart = start;
    mappedEnd = start + startUpNeed;
    return adviseEachPage(MADV_POPULATE_WRITE);
}

void returnFreeMemory() {
    ::malloc_trim(0);
    // The trim breaks the huge pages that the heap was given into small ones, which a software renderer pays for.
    static std::jthread collapser;
    if (mappedStart != mappedEnd)
        collapser = adviseEachPage(MADV_COLLAPSE);
}

#else

std::jthread prepareHeap() {
    return {};
}

void returnFreeMemory() {}

#endif

}  // namespace tq

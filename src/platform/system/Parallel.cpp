/*
 * Shares a list of jobs among threads through one atomic counter: each thread takes the next index
 * until none is left.
 */
#include "platform/system/Parallel.h"

#include "platform/base/Log.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace tq {

int processorsAvailable() {
    cpu_set_t allowed;
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return CPU_COUNT(&allowed);
    return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
}

void runInParallel(std::vector<std::function<void()>> jobs) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++) {
            try {
                jobs[job]();
            } catch (const std::exception& error) {
                writeLog(LogLevel::Escaped, error.what());
            }
        }
    };
    const std::size_t threads = std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1U), jobs.size());
    // Declared after the counter and the lambda, so it is destroyed first and joins the threads
    // while both still exist. Three jobs on eight cores make two helpers besides this thread.
    std::vector<std::jthread> helpers;
    helpers.reserve(threads > 0 ? threads - 1 : 0);
    while (helpers.size() + 1 < threads)
        helpers.emplace_back(work);
    work();
}

}  // namespace tq

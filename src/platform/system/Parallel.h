#pragma once

#include <functional>
#include <vector>

namespace tq {

/// The processors that this process may run on.
int processorsAvailable();

/// Runs the jobs on as many threads as the machine has cores, this one among them, and returns when all are done.
/// They may start in any order. An exception that leaves a job is logged.
void runInParallel(std::vector<std::function<void()>> jobs);

}  // namespace tq

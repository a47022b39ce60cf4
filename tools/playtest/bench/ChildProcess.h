#pragma once

#include <functional>

namespace tq {

/// Runs `body` as a program in a copy of this process, and tells whether it ended with the status 0.
/// This process must have started no threads, which rules out having drawn.
bool runInChildProcess(const std::function<int()>& body);

}  // namespace tq

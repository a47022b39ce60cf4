/*
 * Forks, runs the body in the child and waits for it.
 */
#include "playtest/bench/ChildProcess.h"

#include "platform/system/CommandLine.h"

#include <sys/wait.h>
#include <unistd.h>

namespace tq {

bool runInChildProcess(const std::function<int()>& body) {
    // Otherwise the child would inherit the unwritten output and print it again.
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        const int status = runProgram("playtest", body);
        // Needed because _exit does not flush stdio.
        std::fflush(stdout);
        ::_exit(status);
    }
    int status = 0;
    // A failed fork or a death by signal also counts as failure.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace tq

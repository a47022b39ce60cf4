#include "platform/system/HelperProcess.h"

#include "platform/base/Log.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <sched.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;  // NOLINT(readability-redundant-declaration): unistd.h declares it only for _GNU_SOURCE

namespace tq {
namespace {

constexpr auto ownProgram = "/proc/self/exe";

}  // namespace

HelperProcess::HelperProcess(const std::vector<std::string>& arguments, std::function<void(bool)> whenEnded) {
    std::vector<char*> argv{program_invocation_name};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    argv.push_back(nullptr);

    std::fflush(nullptr);
    if (const int error = ::posix_spawn(&id_, ownProgram, nullptr, nullptr, argv.data(), environ); error != 0) {
        logWarning("No helper could be started: {}", std::strerror(error));
        id_ = 0;
        return;
    }
    // The waiter leaves the helper unreaped, so that its id cannot pass to another process before the destructor.
    waiter_ = std::jthread([id = id_, whenEnded = std::move(whenEnded)](const std::stop_token& stop) {
        siginfo_t ending{};
        while (::waitid(P_PID, static_cast<id_t>(id), &ending, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
        }
        if (!stop.stop_requested() && whenEnded)
            whenEnded(ending.si_code == CLD_EXITED && ending.si_status == 0);
    });
}

HelperProcess::~HelperProcess() {
    if (!hasStarted())
        return;
    waiter_.request_stop();
    ::kill(id_, SIGTERM);
    waitForEnd();
    ::waitpid(id_, nullptr, 0);
}

void HelperProcess::waitForEnd() {
    if (waiter_.joinable())
        waiter_.join();
}

void HelperProcess::becomeHelper() {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() == 1)
        std::_Exit(0);  // Its parent ended before it could be told to follow.
    // Only with time that nothing else wants. At a low priority among the rest, a helper still took a tenth of a core
    // from each of the game's threads that it met: on four cores the slowest frames of the menus beside it were a
    // quarter longer. It takes twice as long so.
    const sched_param none{};
    if (::sched_setscheduler(0, SCHED_IDLE, &none) != 0) {
        constexpr int lowPriority = 10;
        ::setpriority(PRIO_PROCESS, 0, lowPriority);
    }
}

}  // namespace tq

#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <utility>

namespace tq {

/// Another process that has a game's folder, as a running copy of the game has it, until it is killed. It is killed
/// at the latest when this object ends, so that a test that fails leaves nothing waiting.
class OtherCopy {
public:
    explicit OtherCopy(const std::filesystem::path& folder) {
        std::array<int, 2> ready{};
        if (::pipe(ready.data()) != 0)
            return;
        process_ = ::fork();
        if (process_ == 0) {
            const int lock = ::open((folder / "in-use").c_str(), O_RDWR | O_CREAT, 0666);
            if (::flock(lock, LOCK_EX) == 0 && ::write(ready[1], "!", 1) == 1)
                ::pause();
            ::_exit(1);
        }
        ::close(ready[1]);
        char signal = 0;
        holds_ = process_ > 0 && ::read(ready[0], &signal, 1) == 1;
        ::close(ready[0]);
    }

    ~OtherCopy() { kill(); }

    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    /// Whether it has the folder, until it is killed.
    bool holds() const { return holds_; }

    /// As a crash would end it, without a chance to let go of anything.
    void kill() {
        holds_ = false;
        if (const pid_t running = std::exchange(process_, -1); running > 0 && ::kill(running, SIGKILL) == 0)
            ::waitpid(running, nullptr, 0);
    }

private:
    pid_t process_ = -1;
    bool holds_ = false;
};

}  // namespace tq

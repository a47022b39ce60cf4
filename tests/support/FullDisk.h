#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tq {

/// While it lives, no file grows beyond so many bytes. That includes the test's own output, if it goes to a file.
class FullDisk {
public:
    explicit FullDisk(rlim_t room) : usualHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit tight{room, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual_{};
    void (*usualHandler_)(int);
};

}  // namespace tq

#pragma once

#include "platform/base/Log.h"

#include <filesystem>
#include <fstream>

namespace tq {

/// Copies the log into "log.txt" in a folder, and warnings and worse to standard error, for as long as it lives.
/// The last run's log is kept as "log-previous.txt". A folder that cannot be written only loses the file, and so does
/// one that another copy of the game has, whose log stays as it is.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& folder);

private:
    void write(LogLevel level, std::string_view message);

    std::ofstream file_;
    std::size_t bytesWritten_ = 0;
    LogListener listener_;
};

}  // namespace tq

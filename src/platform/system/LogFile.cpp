#include "platform/system/LogFile.h"

#include "platform/base/EnumNames.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"

#include <cstdio>

namespace tq {
namespace {

/// An error that comes back in every frame must not fill the disk.
constexpr std::size_t mostBytes = 4 << 20;

std::ofstream openLog(const std::filesystem::path& folder) {
    // Another copy of the game is writing its log there, which this one's would push aside.
    if (files::isTakenAsGameFolder(folder))
        return {};
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::filesystem::rename(folder / "log.txt", folder / "log-previous.txt", ignored);
    return {folder / "log.txt"};
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& folder)
    : file_(openLog(folder)), listener_(std::bind_front(&LogFile::write, this)) {}

void LogFile::write(LogLevel level, std::string_view message) {
    if (bytesWritten_ > mostBytes)
        return;
    const std::string time = Host::toLocalTime(std::chrono::system_clock::now()).format("%F %T");
    const std::string line = fmt::format("{} {:7} {}\n", time, enumName(level), message);
    bytesWritten_ += line.size();
    file_.clear();  // A disk that was full may have room again.
    file_ << line << std::flush;
    // Standard error often goes to a file on the same disk, and `fmt::print` would throw when that is full.
    if (level != LogLevel::Info)
        std::fputs(fmt::format("{}\n", message).c_str(), stderr);
}

}  // namespace tq

#include "platform/system/LogFile.h"

#include "platform/base/EnumNames.h"
#include "platform/system/Host.h"

namespace tq {
namespace {

/// An error that comes back in every frame must not fill the disk.
constexpr std::size_t mostBytes = 4 << 20;

std::ofstream openLog(const std::filesystem::path& folder) {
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
    file_ << line << std::flush;
    if (level != LogLevel::Info)
        fmt::print(stderr, "{}\n", message);
}

}  // namespace tq

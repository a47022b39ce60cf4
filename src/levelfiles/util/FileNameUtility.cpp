#include "levelfiles/util/FileNameUtility.h"

#include <fmt/core.h>

namespace tq::FileNameUtility {
namespace {

bool isTaken(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

}  // namespace

bool CheckIfFileNameIsValid(std::string_view filename) {
    return filename.find('/') == std::string_view::npos && filename.find('\0') == std::string_view::npos;
}

bool CheckIfFileWithThisNameExist(const std::filesystem::path& path, std::string_view filename) {
    return isTaken(path / filename);
}

std::filesystem::path MakeUnique(const std::filesystem::path& path) {
    // Not `stem` and `extension`: to those, ".lvl" is a name without an extension.
    const std::string name = path.filename().string();
    const std::size_t dot = std::min(name.rfind('.'), name.size());
    std::filesystem::path candidate = path;
    for (int n = 1; isTaken(candidate); ++n)
        candidate.replace_filename(fmt::format("{}-{}{}", name.substr(0, dot), n, name.substr(dot)));
    return candidate;
}

}  // namespace tq::FileNameUtility

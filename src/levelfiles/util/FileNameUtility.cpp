/*
 * Builds numbered variants of a file name and finds the first that is free. `MakeUnique` only
 * looks, while `CreateUnique` writes the bytes to a draft and has `PlaceUnique` put it under the
 * first name that accepts it.
 */
#include "levelfiles/util/FileNameUtility.h"

#include "platform/system/Files.h"

#include <fmt/core.h>

namespace tq::FileNameUtility {
namespace {

bool isTaken(const std::filesystem::path& path) {
    // With an error code `exists` does not throw, and a path that cannot be examined counts as
    // free.
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

/// `path` for 0, else "Cave-1.lvl" and so on. Not `stem` and `extension`: to those, ".lvl" is a name without one.
std::filesystem::path numbered(const std::filesystem::path& path, int number) {
    if (number == 0)
        return path;
    const std::string name = path.filename().string();
    // Without a dot the number goes at the end. "a.b.lvl" with 2 becomes "a.b-2.lvl".
    const std::size_t dot = std::min(name.rfind('.'), name.size());
    return std::filesystem::path(path).replace_filename(
        fmt::format("{}-{}{}", name.substr(0, dot), number, name.substr(dot)));
}

}  // namespace

bool CheckIfFileNameIsValid(std::string_view filename) {
    return filename.find('/') == std::string_view::npos && filename.find('\0') == std::string_view::npos;
}

bool CheckIfFileWithThisNameExist(const std::filesystem::path& path, std::string_view filename) {
    return isTaken(path / filename);
}

std::filesystem::path MakeUnique(const std::filesystem::path& path) {
    int number = 0;
    while (isTaken(numbered(path, number)))
        ++number;
    return numbered(path, number);
}

std::filesystem::path CreateUnique(const std::filesystem::path& path, std::string_view bytes, int& next) {
    files::Draft draft(path, bytes, files::WaitForDisk::Yes);
    return PlaceUnique(path, draft, next);
}

std::filesystem::path PlaceUnique(const std::filesystem::path& path, files::Draft& draft, int& next) {
    // A look first, which is cheaper than a rename that fails.
    for (;; ++next)
        if (std::filesystem::path candidate = numbered(path, next); !isTaken(candidate) && draft.placeAt(candidate)) {
            // The return skips the loop's own increment. With "Cave.lvl" and "Cave-1.lvl" taken, a
            // start at 0 places "Cave-2.lvl" and leaves 3.
            ++next;
            return candidate;
        }
}

}  // namespace tq::FileNameUtility

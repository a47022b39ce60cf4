#pragma once

#include "platform/system/Files.h"

#include <filesystem>
#include <string_view>

namespace tq::FileNameUtility {

/// Whether the name is free of the characters that no file name may hold: NUL and '/'.
bool CheckIfFileNameIsValid(std::string_view filename);
bool CheckIfFileWithThisNameExist(const std::filesystem::path& path, std::string_view filename);

/// `path` itself while it is free; else the first free one of "Cave-1.lvl", "Cave-2.lvl" and so on.
std::filesystem::path MakeUnique(const std::filesystem::path& path);

/// Writes a new file at the first of those names, from the `next`th on (0 is `path` itself), that nobody has taken,
/// and never replaces a file, even one that another process makes meanwhile. Returns the file, and leaves `next` after
/// its number, so that a run of files of one name goes on from where the last one stopped.
std::filesystem::path CreateUnique(const std::filesystem::path& path, std::string_view bytes, int& next);

/// As `CreateUnique`, for a file whose draft is written.
std::filesystem::path PlaceUnique(const std::filesystem::path& path, files::Draft& draft, int& next);

}  // namespace tq::FileNameUtility

#pragma once

#include <filesystem>
#include <string_view>

namespace tq::FileNameUtility {

/// Whether the name is free of the characters that no file name may hold: NUL and '/'.
bool CheckIfFileNameIsValid(std::string_view filename);
bool CheckIfFileWithThisNameExist(const std::filesystem::path& path, std::string_view filename);

/// `path` itself while it is free; else the first free one of "Cave-1.lvl", "Cave-2.lvl" and so on.
std::filesystem::path MakeUnique(const std::filesystem::path& path);

}  // namespace tq::FileNameUtility

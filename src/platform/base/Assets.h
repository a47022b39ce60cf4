#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files shipped with the game, named by their path below the assets folder ("lang/LANG_EN.xml").
/// That folder is found from the program's own place, so the working directory never matters.
namespace tq::assets {

/// Searches one more folder from now on, after the others. Tests keep their scenes in one.
void addRoot(const std::filesystem::path& folder);

std::optional<std::filesystem::path> find(std::string_view name);

/// Throws when there is no such asset.
std::filesystem::path path(std::string_view name);
std::string read(std::string_view name);

/// The sorted names of the assets with an extension (".xml") in a folder and its subfolders.
std::vector<std::string> list(std::string_view folder, std::string_view extension);

}  // namespace tq::assets

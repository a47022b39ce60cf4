/*
 * Resolves asset names against an ordered list of root folders, the shipped one first. `path` and
 * `read` go through `find`, where the first root that has the file wins, so an added root can
 * supply new names but not override shipped ones.
 */
#include "platform/base/Assets.h"

#include "platform/base/Error.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tq::assets {
namespace {

namespace fs = std::filesystem;

fs::path shippedFolder() {
    // Linux's link to the running program. An `assets` folder beside it is preferred to the
    // installed place.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path inBuildTree = programFolder / "assets";
    return fs::exists(inBuildTree) ? inBuildTree : (programFolder / TQ_INSTALLED_ASSETS).lexically_normal();
}

std::vector<fs::path>& roots() {
    static std::vector<fs::path> folders{shippedFolder()};
    return folders;
}

}  // namespace

void addRoot(const fs::path& folder) {
    if (std::ranges::find(roots(), folder) == roots().end())
        roots().push_back(folder);
}

std::optional<fs::path> find(std::string_view name) {
    // Passing an error code makes a root that cannot be examined count as not having the file,
    // instead of throwing.
    std::error_code unreadable;
    for (const fs::path& root : roots())
        if (fs::is_regular_file(root / name, unreadable))
            return root / name;
    return std::nullopt;
}

fs::path path(std::string_view name) {
    if (auto found = find(name))
        return *found;
    fail("missing asset {}", name);
}

std::string read(std::string_view name) {
    const std::ifstream file(path(name), std::ios::binary);
    if (!file)
        fail("cannot read asset {}", name);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> list(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    // Lets a root without this folder contribute nothing.
    std::error_code absent;
    for (const fs::path& root : roots())
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent))
            if (entry.path().extension() == extension)
                names.push_back(entry.path().lexically_relative(root).generic_string());
    // Directory order is unspecified, so sorting makes the result repeatable. A name found in two
    // roots is listed twice.
    std::ranges::sort(names);
    return names;
}

}  // namespace tq::assets

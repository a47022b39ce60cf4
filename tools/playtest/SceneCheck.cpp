/*
 * Finds the shipped scene files and test-builds them. Both functions use a file's path without its
 * extension as its name, which is also what template attributes are searched for.
 */
#include "playtest/SceneCheck.h"

#include "platform/base/Assets.h"
#include "platform/scene/file/SceneBuilder.h"
#include "platform/scene/file/SceneFile.h"
#include "playtest/Driver.h"

namespace tq {
namespace {

/// Looks at the first tag alone, so that a file with a mistake further on still counts.
bool holdsObjects(const std::string& file) {
    const std::string text = assets::read(file);
    std::size_t tag = text.find('<');
    // Skips the XML declaration and leading comments. If one is never closed, the inner find gives
    // npos, from which the outer find gives npos too, and the loop ends.
    while (tag != std::string::npos && (text[tag + 1] == '?' || text[tag + 1] == '!'))
        tag = text.find('<', text.find(text[tag + 1] == '?' ? "?>" : "-->", tag));
    return tag != std::string::npos && (text.compare(tag, 7, "<object") == 0 || text.compare(tag, 6, "<scene") == 0);
}

bool isBuiltOn(const std::string& name) {
    const std::string use = fmt::format("template=\"{}\"", name);
    return std::ranges::any_of(assets::list("", ".xml"), [&](const std::string& file) {
        return assets::read(file).find(use) != std::string::npos;
    });
}

}  // namespace

std::vector<std::string> shippedSceneFiles() {
    std::vector<std::string> names;
    // The existence test drops listed files that lie outside the program's own assets folder,
    // before they are read.
    for (const std::string& file : assets::list("", ".xml"))
        if (std::filesystem::exists(programFolder() / "assets" / file) && holdsObjects(file))
            names.push_back(file.substr(0, file.rfind('.')));
    return names;
}

std::vector<std::string> findSceneMistakes(const std::vector<std::string>& names) {
    std::vector<std::string> mistakes;
    for (const std::string& name : names) {
        // Caught per file, so one broken file does not hide the mistakes of the rest.
        try {
            for (SceneObject* root : SceneBuilder::build(readSceneFile(name), nullptr))
                root->destroy();
            Engine::current().runFrame(0);
        } catch (const std::exception& error) {
            // Asked only after a failure, because it reads through the asset files until one
            // matches.
            if (!isBuiltOn(name))
                mistakes.push_back(fmt::format("{}: {}", name, error.what()));
        }
    }
    return mistakes;
}

}  // namespace tq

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
    while (tag != std::string::npos && (text[tag + 1] == '?' || text[tag + 1] == '!'))
        tag = text.find('<', text.find(text[tag + 1] == '?' ? "?>" : "-->", tag));
    return tag != std::string::npos && (text.compare(tag, 7, "<object") == 0 || text.compare(tag, 6, "<scene") == 0);
}

}  // namespace

std::vector<std::string> shippedSceneFiles() {
    std::vector<std::string> names;
    for (const std::string& file : assets::list("", ".xml"))
        if (std::filesystem::exists(programFolder() / "assets" / file) && holdsObjects(file))
            names.push_back(file.substr(0, file.rfind('.')));
    return names;
}

void checkSceneFile(const std::string& name) {
    for (SceneObject* root : SceneBuilder::build(readSceneFile(name), nullptr))
        root->destroy();
    Engine::current().runFrame(0);
}

}  // namespace tq

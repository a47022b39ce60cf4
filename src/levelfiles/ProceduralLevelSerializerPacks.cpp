#include "core/L.h"
#include "core/helpers/StringExtensions.h"
#include "core/hud/Toast.h"
#include "levelfiles/ProceduralLevelSerializer.h"
#include "levelfiles/SaveLoadLevelXml.h"
#include "levelfiles/serialization/DataSerLoaderXDoc.h"
#include "levelfiles/util/FileNameUtility.h"
#include "platform/base/Log.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace tq {
namespace {

/// Stops at elements nested far deeper than in any level, whose indentation alone could fill the disk.
struct ShallowWalk : pugi::xml_tree_walker {
    static constexpr int maxDepth = 32;

    bool for_each(pugi::xml_node&) override { return depth() < maxDepth; }
};

void requireImportable(pugi::xml_node level) {
    const int version = SaveLoadLevelXml::versionOf(level);
    if (version > ProceduralLevelSerializer::XmlLevelSerializationVersion)
        fail("Need to update to latest version");
    if (version == SaveLoadLevelXml::noVersion)
        fail("Level version is -1. Most likely level is corrupted");
    if (ShallowWalk walk; !level.traverse(walk))
        fail("The level is nested too deeply");
}

}  // namespace

bool ProceduralLevelSerializer::TryImportLevelPackFromXmlText(std::string_view text) {
    const auto document = SaveLoadLevelXml::CheckIfTextHasXmlDescendent(text, "LevelPack");
    if (!document) {
        logInfo("Error loading level pack - no <LevelPack> element");
        return false;
    }
    const pugi::xml_node pack = document->child("LevelPack");
    if (!pack) {
        logError("Error loading level pack Can not find LevelPack element");
        Toast::Show(StringExtensions::FirstLetterToUpper(L::errorLoadingLevelPack));
        return false;
    }

    const LocalTime now = host().localTime();
    // Every level is written first, then all wait for the disk at once: waiting for each took far longer than the
    // writing. None is in place before its bytes are on the disk.
    std::vector<std::pair<std::filesystem::path, files::Draft>> drafts;
    int total = 0;
    for (const pugi::xml_node level : pack.children("Level")) {
        ++total;
        try {
            requireImportable(level);
            const auto named = fileNamed(XElementExtension::Value(level.child("Name")));
            const auto file =
                named ? *named : getPath(GetLevelNameFromDateTime(now, fmt::format("-{}", drafts.size() + 1)));
            std::filesystem::create_directories(files::dataFolder());
            drafts.emplace_back(file, files::Draft(file, XElementExtension::ToString(level), files::WaitForDisk::No));
        } catch (const std::exception& error) {
            logError("Exception loading level in level pack: {}", error.what());
        }
    }
    try {
        if (!drafts.empty())
            files::waitForDisk(files::dataFolder());
    } catch (const std::exception& error) {
        logError("Exception loading level in level pack: {}", error.what());
        drafts.clear();
    }
    // For each name, the number that its next level tries first: levels that share a name go on from the last one.
    std::unordered_map<std::string, int> nextNumbers;
    int count = 0;
    for (auto& [file, draft] : drafts) {
        try {
            FileNameUtility::PlaceUnique(file, draft, nextNumbers[file.string()]);
            ++count;
        } catch (const std::exception& error) {
            logError("Exception loading level in level pack: {}", error.what());
        }
    }
    if (total > 0)
        Toast::Show(StringExtensions::FirstLetterToUpper(L::formatCount(L::loadedLevelsFromLevelPack, count, total)));
    return true;
}

}  // namespace tq

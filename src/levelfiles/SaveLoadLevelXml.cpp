/*
 * Writes and reads the level document by running `VoxelMapData::SaveLoad` against the shared saver
 * or loader of `DataSer`. The version and the name go first, then the map. That framework is state
 * shared by all calls, so each one starts it, finishes it and leaves it aborted on the way out.
 * The remaining functions judge a text or a version before a level is loaded from it.
 */
#include "levelfiles/SaveLoadLevelXml.h"

#include "core/helpers/CustomDebug.h"
#include "levelfiles/LevelErrors.h"
#include "levelfiles/ProceduralLevelSerializer.h"
#include "levelfiles/serialization/DataSer.h"
#include "levelfiles/util/ParseStringUtility.h"
#include "terrain/voxel/VoxelMapData.h"

namespace tq::SaveLoadLevelXml {
namespace {

/// Leaves the framework idle after a failure too, when the document that it points into is about to go.
struct AbortAtEnd {
    ~AbortAtEnd() { DataSer::Abort(); }
};

}  // namespace

std::string SaveLevelToString(VoxelMapData& mapData, int SerVersion, std::string levelName) {
    const AbortAtEnd guard;
    DataSer::saver.StartSavingToString("Level");
    DataSer::TransferValue(SerVersion, "SVer");
    if (!levelName.empty())
        DataSer::TransferValue(levelName, "Name");
    mapData.SaveLoad();
    return DataSer::saver.FinishSavingToString();
}

std::string LoadLevelFromXDoc(VoxelMapData& mapData, const pugi::xml_document& document) {
    const AbortAtEnd guard;
    std::string levelName;
    DataSer::loader.InitLoadingFromXDoc(document);
    // Taken from the element itself, so that a missing version gives `noVersion` and an unreadable
    // one throws.
    const int version = versionOf(DataSer::loader.curXElement);
    DataSer::TransferValue(levelName, "Name");
    // Must come before `SaveLoad`, so that a level that is too new throws before anything is
    // filled into `mapData`.
    CheckSVerAgainstCurrent(version);
    mapData.SaveLoad();
    DataSer::loader.FinishLoading();
    return levelName;
}

int versionOf(pugi::xml_node level) {
    const pugi::xml_node element = level.child("SVer");
    if (!element)
        return noVersion;
    try {
        return ParseStringUtility::FromString<int>(XElementExtension::Value(element));
    } catch (const Error& error) {
        fail("The level's version cannot be read: {}", error.what());
    }
}

void CheckSVerAgainstCurrent(int sVer) {
    // A missing version is only logged: as -1 it is below the highest known version, and loading
    // goes on.
    if (sVer == noVersion)
        CustomDebug::Log("Could not load sVer", CustomDebug::Type::Warning);
    if (sVer > ProceduralLevelSerializer::XmlLevelSerializationVersion) {
        showUnknownLevelVersion(sVer);
        throw UnknownLevelVersionException(fmt::format("Unknown level version: {}", sVer));
    }
}

bool looksLikeXml(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // An empty or blank text gives `npos`, which has to be ruled out before the character is
    // looked at.
    return first != std::string_view::npos && text[first] == '<';
}

std::unique_ptr<pugi::xml_document> CheckIfTextHasXmlDescendent(std::string_view text, const char* element) {
    try {
        auto document = XElementExtension::Parse(text);
        return XElementExtension::FindDescendant(*document, element) ? std::move(document) : nullptr;
    } catch (const Error&) {
        // Text that does not parse is an ordinary answer here, so the error ends as null.
        return nullptr;
    }
}

}  // namespace tq::SaveLoadLevelXml

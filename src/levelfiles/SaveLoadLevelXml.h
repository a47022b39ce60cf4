#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace tq {
class VoxelMapData;
}

/// The level document: what a level file holds and what an export puts on the clipboard.
namespace tq::SaveLoadLevelXml {

/// What a missing version element reads as.
constexpr int noVersion = -1;

/// An empty name is left out.
std::string SaveLevelToString(VoxelMapData& mapData, int SerVersion, std::string levelName);

/// Fills `mapData` from the root element, and returns the level's name, which may be empty. Throws for a damaged level.
std::string LoadLevelFromXDoc(VoxelMapData& mapData, const pugi::xml_document& document);

/// For a version that is too new, shows a toast and throws `UnknownLevelVersionException`.
void CheckSVerAgainstCurrent(int sVer);

/// The parsed text, if it is XML with an element of this name at any depth; else null.
std::unique_ptr<pugi::xml_document> CheckIfTextHasXmlDescendent(std::string_view text, const char* element);

}  // namespace tq::SaveLoadLevelXml

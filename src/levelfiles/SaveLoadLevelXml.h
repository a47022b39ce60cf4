#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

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

/// The version element of a level, `noVersion` when there is none. Throws for one that is not a whole number, which
/// may stand for any version.
int versionOf(pugi::xml_node level);

/// For a version that is too new, shows a toast and throws `UnknownLevelVersionException`.
void CheckSVerAgainstCurrent(int sVer);

/// Whether the text begins as XML does. Neither legacy form can, so such a text is never read as one.
bool looksLikeXml(std::string_view text);

/// The parsed text, if it is XML with an element of this name at any depth; else null.
std::unique_ptr<pugi::xml_document> CheckIfTextHasXmlDescendent(std::string_view text, const char* element);

}  // namespace tq::SaveLoadLevelXml

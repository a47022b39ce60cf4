#pragma once

#include "platform/scene/Component.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tq {

class LevelNamePanelUIScript;
class VoxelMap;
enum class ScreenType;
struct LocalTime;

/// Carries the editor level between the map, its file and the clipboard. A level is known by its slot id (see
/// SlotId.h), and 0 is one without a file. Failures end here, in a toast and a result of false.
class ProceduralLevelSerializer : public Component {
public:
    enum class Mode { File, Text };

    /// The slot of a level that has no file yet.
    static constexpr int newLevelId = 0;

    /// The version that is written, and the highest that is read.
    static constexpr int XmlLevelSerializationVersion = 1;

    /// The newest legacy byte stream, and the newest legacy text around one.
    static constexpr int LevelVersion = 1;
    static constexpr std::string_view LevelVersionTextVersion = "0001";

    /// No level that can be read is larger: its objects' block inflates to at most 64 MiB, which stays below 86 MiB
    /// packed even where nothing compresses, and the rest is small. A larger file is damaged, and is not read.
    static constexpr std::size_t largestLevelFile = std::size_t{96} << 20;

    Ref<VoxelMap> map;
    Ref<LevelNamePanelUIScript> levelNamePanelUIScript;

    /// Saves the level in use. A file save that changes the file gives it a new slot id and clears its best times; one
    /// that changes no byte, or fails, changes nothing.
    bool Save(Mode mode);
    bool Save(int levelId, Mode mode);

    /// Reads the slot's file, or `text` in text mode. A refused level leaves the map and the slot table as they were.
    bool LoadLevel(ScreenType screenType, int levelId, bool loadFromResources, std::string_view text, Mode mode);
    /// The pasted level becomes a new one, with no file yet, whichever level was open.
    bool LoadLevelFromSystemBufferString(ScreenType screenType);

    /// Writes a file for each level of a pack, and opens none. False when the text is no pack.
    static bool TryImportLevelPackFromXmlText(std::string_view text);

    // The edit screen's buttons.
    void SaveToFile();
    void LoadLevelInEditMode();
    void ExportLevelAsTextToClipboard();
    void LoadLevelFromSystemBufferStringInEditMode();

    /// A file in the level folder; the folder itself for an empty name.
    static std::filesystem::path getPath(std::string_view fileName);

    /// The slot's file, or a free time-stamped name when it has none.
    static std::filesystem::path GetFileNameFromId(int levelId);
    static std::string GetLevelNameFromDateTime(const LocalTime& dateTime, std::string_view additionalEnding);
    static std::string GetLevelName(int id);

    /// The name of a level file without its extension.
    static std::string levelNameOf(const std::filesystem::path& file);

    /// How a player reads a file's name: one named by `GetLevelNameFromDateTime` as the word for a level and the date
    /// and time in the player's language, "Niveau 01/06/2024 12:00:11", and the number that made it unique in
    /// parentheses. Other names stay as they are.
    static std::string shownNameOf(std::string_view fileName);
    static bool IsValidFilename(std::string_view testName);

    void fields(Fields& f) override;

private:
    /// The file for an imported level of this name, which may be taken; none when no file can have that name.
    static std::optional<std::filesystem::path> fileNamed(std::string_view levelName);
    /// A free file for an imported level of this name; none when no file can have that name.
    static std::optional<std::filesystem::path> freeFileNamed(std::string_view levelName);

    static void saveFile(int levelId, std::string_view text);
    bool loadFile(ScreenType screenType, int levelId, bool fromResources) const;
    bool loadText(ScreenType screenType, int levelId, std::string_view text) const;
};

}  // namespace tq

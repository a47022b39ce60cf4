/*
 * Opens generator levels in the running game and writes cave options into its map. A level comes
 * either from a file, which addSlotFor enters in the slot table under the id that openEditorLevel
 * then takes, or from options, which must be applied before a generating mode is opened. All state
 * stays in the game's own objects.
 */
#include "playtest/caves/EditorLevels.h"

#include "levelfiles/SlotId.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "menus/panels/TQTitleMeshScript.h"
#include "platform/system/Files.h"
#include "playtest/script/Script.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

/// The options panel takes the largest chunk side that halving the room's side leads to.
int chunkSideFor(int roomSide) {
    // If the limits were 8 and 16, a side of 80 would be halved to 40, 20 and then 10, which fits.
    // A side of 50 would stop at 25, odd and still too large, and GetChunkSize would decide from
    // the full 50.
    int side = roomSide;
    while (side > editorMap().RoomChunksDefaultSizes.y && side % 2 == 0)
        side /= 2;
    return side <= editorMap().RoomChunksDefaultSizes.y && side >= editorMap().RoomChunksDefaultSizes.x
               ? side
               : editorMap().GetChunkSize(roomSide);
}

const ScriptCommand openLevel("open-level play|edit FILE", [](Script& script, Words& words) {
    const std::string_view use = words.word();
    if (use != "play" && use != "edit")
        fail("a level opens for play or edit");
    const std::filesystem::path file = words.rest();
    const auto screen = use == "play" ? ScreenType::EditorGeneratorPlayScreen : ScreenType::EditorGeneratorEditScreen;
    if (!openEditorLevel(screen, EditorLevelMode::LoadLevel, addSlotFor(file)))
        fail("the game refuses {}", file.string());
    script.driver.runFrames(1);
});

}  // namespace

VoxelMap& editorMap() {
    return *game().GeneratorEditorMap;
}

bool openEditorLevel(ScreenType screen, EditorLevelMode mode, int slotId) {
    if (game().CurrentScreen() == ScreenType::MainMenuScreen) {
        game().tqTitleMeshScript->Hide();
        game().ToolCanvas->setMainMenuScreen(false);
    }
    editorMap().object().setActive(true);
    // A refusal leaves the background as it was, but by then the main menu is already hidden and
    // the map active.
    if (!game().SetLevelEditorGenerator(screen, mode, slotId))
        return false;
    const bool editing = screen == ScreenType::EditorGeneratorEditScreen;
    game().SetBackground(editing ? Background::EditorGenerator : Background::FourthChapter, true, true);
    return true;
}

int addSlotFor(const std::filesystem::path& file) {
    // The id is computed from the file's text, so files with equal text share one entry, and the
    // path added last replaces the earlier one.
    const int slotId = slotIdOf(files::read(file));
    game().ToolCanvas->LevelEditorSlotHashCodeAndFileInfoDict[slotId] = std::filesystem::absolute(file);
    return slotId;
}

void CaveOptions::apply() const {
    VoxelMap& map = editorMap();
    map.SetProceduralGenerationParameters();
    map.seed = seed;
    map.rocketGeneratorDifficulty = gradation;
    map.roomResolutionX = roomSize.x;
    map.roomResolutionY = roomSize.y;
    map.voxelResolutionX = chunkSideFor(roomSize.x);
    map.voxelResolutionY = chunkSideFor(roomSize.y);
    // Multiplied before dividing: 3 rooms of 30 voxels with a chunk side of 15 make 90 / 15 = 6
    // chunks.
    map.chunkResolutionX = rooms.x * roomSize.x / map.voxelResolutionX;
    map.chunkResolutionY = rooms.y * roomSize.y / map.voxelResolutionY;
}

IVec2 parseCounts(std::string_view text) {
    constexpr int largest = 1000;
    const std::vector<std::string_view> parts = splitText(text, "x");
    IVec2 counts;
    if (parts.size() == 2) {
        parseField(parts[0], counts.x);
        parseField(parts[1], counts.y);
    }
    // Clamping changes just the pairs that are out of range: 0x2 becomes 1x2, differs from what
    // was read and is refused.
    if (counts != glm::clamp(counts, 1, largest))
        fail("'{}' is not two numbers from 1 to {}, such as 3x2", text, largest);
    return counts;
}

}  // namespace tq

/*
 * Opens editor levels in the running game without working through the menus, either from bytes
 * written to a file or from text on the clipboard. Both ways end in openEditorLevel, whose result
 * is passed on, and the opened level is then reached through map() and serializer().
 */
#pragma once

#include "levelfiles/ProceduralLevelSerializer.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/system/Host.h"
#include "playtest/caves/EditorLevels.h"
#include "support/GameTest.h"
#include "support/LevelSamples.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {

/// The running game, with short ways to its editor level.
class EditorLevelTest : public GameTest {
protected:
    using Mode = ProceduralLevelSerializer::Mode;
    static constexpr ScreenType forEdit = ScreenType::EditorGeneratorEditScreen;
    static constexpr ScreenType forPlay = ScreenType::EditorGeneratorPlayScreen;

    void SetUp() override { start(); }

    static VoxelMap& map() { return editorMap(); }
    static ProceduralLevelSerializer& serializer() { return *game().proceduralLevelSerializer; }
    static auto& slots() { return game().ToolCanvas->LevelEditorSlotHashCodeAndFileInfoDict; }

    // The file is written before its slot is added, since the slot refers to it. Using a name
    // twice replaces the earlier file.
    static bool openFile(std::string_view bytes, ScreenType screen = forEdit, std::string_view name = "Cave.lvl") {
        files::write(files::dataFolder() / name, bytes);
        return openEditorLevel(screen, EditorLevelMode::LoadLevel, addSlotFor(files::dataFolder() / name));
    }

    static bool paste(std::string text, ScreenType screen = forEdit) {
        host().setClipboard(std::move(text));
        return openEditorLevel(screen, EditorLevelMode::ImportLevelFromTextInCLipboard);
    }

    static VoxelMapData openLevel() {
        VoxelMapData level;
        // Despite its name, this call is used to fill the argument from the map.
        map().SetVoxelMapData(level);
        return level;
    }

    /// Ends with a blip of the engines, which takes the launch pad away and wakes the generators.
    void finishCountdown() {
        // The countdown counts as over once the game holds no blocky timer.
        ASSERT_TRUE(driver->runUntil([] { return !game().blockyTimer; }));
        play("key A down\nkey D down\nwait 0.04\nkey A up\nkey D up");
    }
};

}  // namespace tq

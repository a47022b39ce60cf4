#pragma once

#include "core/GameController.h"

#include <filesystem>

// Editor levels for tools and tests: opened through the game's own path, but without walking through the menus.

namespace tq {

class VoxelMap;

using EditorLevelMode = GameController::SetLevelEditorGeneratorMode;

VoxelMap& editorMap();

/// False when no level was opened.
bool openEditorLevel(ScreenType screen, EditorLevelMode mode, int slotId = 0);

/// Enters a file in the slot table, wherever it lies, and returns its slot id.
int addSlotFor(const std::filesystem::path& file);

/// What the options panel lets a player choose for a generated level, with the panel's defaults.
struct CaveOptions {
    std::string seed;
    IVec2 rooms{1, 1};
    IVec2 roomSize{30, 30};
    int gradation = 1;

    /// Writes them into the map, as the panel does. Throws for a room that cannot be cut into chunks.
    void apply() const;
};

/// "3x2". Throws for anything else.
IVec2 parseCounts(std::string_view text);

}  // namespace tq

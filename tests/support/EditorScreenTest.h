#pragma once

#include "editor/objects/LevelEditorRocketGenerator.h"
#include "editor/tools/ObjectsPanelUI.h"
#include "support/MenuTest.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {

/// The editor, worked through its interface by mouse or, in the mobile variant, by touch. Places are in nodes.
class EditorScreenTest : public MenuTest {
protected:
    void openSlotList(Device pointer = Device::Mouse);

    /// 30 by 30 voxels of size 4.
    void openEmptyLevel(Device pointer = Device::Mouse);

    void tapNode(Vec2 node);

    /// Presses at the first node, drags through the others and lets go.
    void stroke(const std::vector<Vec2>& nodes);

    /// Drags around a centre, at a distance in world units, in steps of 2 degrees.
    void strokeArc(Vec2 center, float radius, int fromDegrees, int toDegrees);
    void selectRegion(Vec2 corner, Vec2 oppositeCorner);
    void placeStartAndLanding(Vec2 start, Vec2 landing);
    void addGenerators(const std::vector<Vec2>& nodes);

    /// Drags the slider's handle to a share of its track.
    void slide(std::string_view slider, float share);

    /// Replaces the field's text, and presses Enter.
    void enterText(std::string_view field, std::string_view text);

    static VoxelMap& map() { return *game().GeneratorEditorMap; }
    static ObjectsPanelUI& tool();
    static Vec2 pixelOf(Vec2 node);
    static std::vector<Vec2> generatorNodes();
    static std::string toast();
    static std::string textOf(std::string_view object);
    static bool showsHandles();

    /// The names of the level files, sorted.
    static std::vector<std::string> levelFiles();

private:
    void strokePixels(const std::vector<Vec2>& pixels);
};

}  // namespace tq

/*
 * Paints terrain with the mouse or one finger, and shows where the brush will land. Each frame the
 * pointer is turned into a point measured from the map's lower left corner. If there is one, the
 * preview moves there, and a held pointer also makes a stroke. The stroke goes to the chunks
 * within its reach, and flagged chunks are rebuilt at the end of the frame.
 */
#include "core/GameController.h"
#include "platform/input/Input.h"
#include "platform/physics/PickBox.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/EventSystem.h"
#include "terrain/voxel/VoxelGrid.h"
#include "terrain/voxel/VoxelMap.h"
#include "terrain/voxel/VoxelStencil.h"

namespace tq {
namespace {

constexpr int roundStencil = 1;
constexpr float previewThickness = 0.1f;

/// Two fingers are a pinch, and paint nothing. Nor does a drag that has slipped off a slider.
bool pointerIsHeld() {
    if (const Selectable* control = eventSystem().selected(); control && eventSystem().isPressed(*control))
        return false;
    const std::vector<Touch>& touches = input().touches();
    return input().held(MouseButton::Left) || (touches.size() == 1 && touches.front().isDown());
}

}  // namespace

void VoxelMap::update() {
    const std::optional<Vec2> point = brushPoint();
    for (int shape = 0; shape < std::ssize(stencilVisualizations); ++shape)
        stencilVisualizations[shape]->setActive(point && shape == stencilIndex);

    if (point) {
        if (pointerIsHeld())
            EditVoxels(*point);
        const float diameter = BrushDiameter * voxelSize;
        SceneObject& preview = *stencilVisualizations.at(stencilIndex);
        preview.setLocalPosition(Vec3(*point - Vec2(halfSizeX, halfSizeY), 0));
        // The two previews are flat along different axes of their own: the round one along y, the
        // other along z.
        preview.setLocalScale(stencilIndex == roundStencil ? Vec3(diameter, previewThickness, diameter)
                                                           : Vec3(diameter, diameter, previewThickness));
    }
    // This runs with or without a brush point, so a chunk that was flagged by something else is
    // rebuilt too.
    RefreshFlaggedChunks();
}

std::optional<Vec2> VoxelMap::brushPoint() const {
    if (screenType != ScreenType::EditorGeneratorEditScreen || !EditingEnabled)
        return std::nullopt;
    const Vec2 pointer = input().pointerPosition();
    if (GameController::IsPointerOverUIObject(pointer))
        return std::nullopt;
    const Ray ray = game().cam->screenPointToRay(pointer);
    const auto hit = pickNearestBox(ray.origin, ray.direction);
    // Another object's box in front of the map blocks the brush.
    if (!hit || &hit->box->object() != &object())
        return std::nullopt;

    // Local coordinates start at the middle of the map, so half its size moves the origin to the
    // corner. Snapping picks the middle of a voxel: with voxels of size 1, 3.7 becomes 3.5.
    const Vec2 point = Vec2(object().toLocal(hit->point)) + Vec2(halfSizeX, halfSizeY);
    return snapToGrid ? (glm::trunc(point / voxelSize) + 0.5f) * voxelSize : point;
}

void VoxelMap::EditVoxels(Vec2 center) {
    VoxelStencil square;
    VoxelStencilCircle circle;
    VoxelStencil& stencil = stencilIndex == roundStencil ? circle : square;
    stencil.Initialize(fillTypeIndex == 0, voxelSize * BrushDiameter / 2);

    // One voxel beyond the brush, for the crossings on the seams.
    const float reach = stencil.radius + voxelSize;
    const Vec2 chunkSize(chunkSizeX, chunkSizeY);
    // With chunks of 8 units, a centre at 7 and a reach of 2 cover 5 to 9, so chunks 0 and 1 are
    // visited. The limits keep a brush at the border from indexing chunks that do not exist.
    const IVec2 first = glm::max(IVec2((center - reach) / chunkSize), 0);
    const IVec2 last = glm::min(IVec2((center + reach) / chunkSize), builtChunkResolution_ - 1);
    for (int y = last.y; y >= first.y; --y) {
        for (int x = last.x; x >= first.x; --x) {
            // Each chunk gets the centre relative to its own lower left corner: 9 becomes 1 in the
            // second chunk of 8 units.
            stencil.center = center - chunkSize * Vec2(x, y);
            chunks[XYToIndex(x, y, builtChunkResolution_.x)]->Apply(stencil);
        }
    }
}

void VoxelMap::RefreshFlaggedChunks() {
    for (const Ref<VoxelGrid>& chunk : chunks)
        if (chunk->refresh)
            chunk->Refresh();
}

}  // namespace tq

/*
 * Turns pointer strokes into edits of the map's objects. readPointer hands each phase of the
 * pointer to touchDown, touchDragged, touchUp or endStroke. A press is judged by objectsEditMode:
 * it adds an object, begins a region, or picks something and sets moveMode, which tells the drag
 * what to move or turn. A drag relies on what the press stored: pressedPoint_ for a region,
 * groupNode_ for a group, rotationArm_ for a turn. endStroke clears moveMode, while the selection
 * outlives the stroke.
 */
#include "core/GameController.h"
#include "core/L.h"
#include "core/hud/Toast.h"
#include "editor/objects/LevelEditorRocketGenerator.h"
#include "editor/tools/EditingMapPanelUI.h"
#include "editor/tools/ObjectsPanelUI.h"
#include "platform/base/EnumNames.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Queries.h"
#include "platform/render/Camera.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

using enum ObjectsPanelUI::ObjectsEditMode;

constexpr std::uint32_t editorLayerMask = 1U << 15;
constexpr float regionDepth = 1;

// In degrees.
constexpr float leastTurn = 1;
constexpr float notchSpacing = 45;
constexpr float notchReach = 6;

QueryFilter onEditorLayer() {
    QueryFilter filter;
    filter.layers = {editorLayerMask};
    return filter;
}

SceneObject* firstTagged(const std::vector<Collider*>& colliders, std::string_view tag) {
    for (const Collider* collider : colliders)
        if (collider->object().tag == tag)
            return &collider->object();
    return nullptr;
}

/// A start or a landing at a negative node is removed, and its record with it.
void setNode(VoxelMap& map, LevelEditorObject& record, Vec2 node) {
    if (record.IsStartPosition()) {
        map.SetStartPositionOnGlobalNodeCoord(map.mapWidth, map.mapHeight, node);
    } else if (record.IsLandingPosition()) {
        map.SetLandingPositionOnGlobalNodeCoord(map.mapWidth, map.mapHeight, node);
    } else {
        record.nodePosition = node;
        record.SetWorldPosition(map, map.mapWidth, map.mapHeight);
    }
}

}  // namespace

void ObjectsPanelUI::readPointer() {
    const auto [phase, position] = pointer_.read();
    switch (phase) {
    case MapPointer::Phase::None: return;
    case MapPointer::Phase::Down: return touchDown(position);
    case MapPointer::Phase::Dragged: return touchDragged(position);
    case MapPointer::Phase::Up: return touchUp(position);
    case MapPointer::Phase::Canceled: return endStroke();
    }
}

// Nodes are snapped to halves: 3.3 is doubled to 6.6, rounded to 7 and halved to 3.5. In the
// default rounding mode a tie goes to the even neighbour, so 3.25 gives 3.
Vec2 ObjectsPanelUI::snappedNodeAt(Vec2 point) const {
    const Vec2 halves = 2.f * map->GlobalPositionToNodeCoord(Vec3(point, 0));
    return Vec2(std::nearbyint(halves.x), std::nearbyint(halves.y)) / 2.f;
}

void ObjectsPanelUI::touchDown(Vec2 screenPoint) {
    if (editingMapPanelUI->EnabledEditing())
        return;
    pressedPoint_ = cam->screenToWorld(screenPoint);
    if (objectsEditMode == Default)
        pickAt(pressedPoint_);
    else if (objectsEditMode != SelectRegion)
        addObjectAt(pressedPoint_);
}

void ObjectsPanelUI::addObjectAt(Vec2 point) {
    const Vec2 node = snappedNodeAt(point);
    if (!map->CheckIfNodeCoordInsideGlobalMap(node))
        return;
    // This mode stays on, so that one generator after another can be added, while a start or a
    // landing returns the panel to Default. A touch on an existing object adds nothing.
    if (objectsEditMode == AddRocketGenerator) {
        if (overlapPoint(point, onEditorLayer()).empty())
            map->AddObjectOnGlobalNodeCoord(map->mapWidth, map->mapHeight, node,
                                            objectTypeOf(chosenRocketGeneratorType));
        return;
    }
    if (objectsEditMode == AddStartPosition)
        map->SetStartPositionOnGlobalNodeCoord(map->mapWidth, map->mapHeight, node);
    else
        map->SetLandingPositionOnGlobalNodeCoord(map->mapWidth, map->mapHeight, node);
    setMode(Default);
}

// The handles are discs around one point, so the smallest that is hit is the one meant.
void ObjectsPanelUI::pickAt(Vec2 point) {
    const std::vector<Collider*> hits = overlapPoint(point, onEditorLayer());
    const SceneObject* shown = firstTagged(hits, "editorObject");
    // The handles measure 5.22, 9 and 15.93 and are tested in that order. An object under a handle
    // comes last, so a press there works the handle and keeps the choice.
    if (firstTagged(hits, "moveElement")) {
        moveMode = MoveMode::ObjectMove;
        groupNode_ = snappedNodeAt(point);
    } else if (firstTagged(hits, "rotationElement")) {
        beginRotation(MoveMode::ObjectRotate, point);
    } else if (firstTagged(hits, "rotationElement2")) {
        beginRotation(MoveMode::ObjectRotate2, point);
    } else if (LevelEditorObject* record = shown ? map->GetLevelEditorObjectFromGameObject(*shown) : nullptr) {
        choose(*record);
        moveMode = MoveMode::ObjectMove;
    } else {
        deselect();
    }
}

void ObjectsPanelUI::beginRotation(MoveMode mode, Vec2 point) {
    const LevelEditorObject& chosen = *chosenForEditLevelEditorObject;
    const bool second = mode == MoveMode::ObjectRotate2;
    // showHandles activates the rotation handles by these same tests, and for a single object
    // only, so a failure here means that handle and choice have come apart.
    if (!(second ? chosen.CanBeRotated2() : chosen.CanBeRotated()))
        fail("Can not be rotated{}: {}", second ? "2" : "", enumName(chosen.objectType));
    moveMode = mode;
    rotationArm_ = point - chosen.gameObject->position2D();
}

void ObjectsPanelUI::touchDragged(Vec2 screenPoint) {
    const Vec2 point = cam->screenToWorld(screenPoint);
    if (objectsEditMode == SelectRegion) {
        map->RegionSelectElement->setPosition(Vec3((pressedPoint_ + point) / 2.f, regionDepth));
        map->RegionSelectElement->setLocalScale(Vec3(glm::abs(point - pressedPoint_), 1));
        map->RegionSelectElement->setActive(true);
    } else if (moveMode == MoveMode::ObjectMove) {
        // Clamping keeps a single object on the map however far the pointer goes. For a group it
        // bounds only the handle, so members may still leave the map.
        const Vec2 node = map->ClampCoordsInGlobalMap(snappedNodeAt(point));
        if (chosenForEditLevelEditorObjectList.empty())
            MoveLevelEditorObject(chosenForEditLevelEditorObject.get(), node);
        else if (node != groupNode_)
            moveGroupTo(node);
    } else if (moveMode != MoveMode::None) {
        rotateTowards(point);
    }
}

void ObjectsPanelUI::MoveLevelEditorObject(LevelEditorObject* record, Vec2 coords) const {
    if (!record)
        fail("chosenObject == null");
    // setNode may end the record, and the raw pointer dangles then; the Ref tests false and the
    // handles are left alone.
    const Ref<LevelEditorObject> moved = record;
    setNode(*map, *record, coords);
    if (moved)
        showHandles(*moved);
}

void ObjectsPanelUI::moveGroupTo(Vec2 node) {
    // Each member moves by the handle's step, which keeps their spacing: from (4, 4) to (4.5, 4)
    // each gains 0.5 in x.
    const Vec2 delta = node - std::exchange(groupNode_, node);
    for (const Ref<LevelEditorObject>& record : chosenForEditLevelEditorObjectList)
        if (record)
            setNode(*map, *record, record->nodePosition + delta);
    PositionMoveRotateCLoneRemoveElements(
        map->NodeCoordToLocalTransformPosition(node.x, node.y, map->mapWidth, map->mapHeight));
    // Comes after the loop, since it erases from the list that the loop walks.
    dropStaleSelection();
}

// Near a notch the angle snaps to it and the arm stays, so that the pointer has to pull it free.
void ObjectsPanelUI::rotateTowards(Vec2 point) {
    LevelEditorObject* chosen = chosenForEditLevelEditorObject.get();
    if (!chosen || !chosen->CanBeRotated())
        fail("chosenObject == null or can not be rotated");
    const Vec2 arm = point - chosen->gameObject->position2D();
    const float turn = deltaAngle(angleOf(rotationArm_), angleOf(arm));
    // The arm is not updated here, so slow movements add up until they pass leastTurn instead of
    // being lost.
    if (std::abs(turn) <= leastTurn)
        return;

    LevelEditorRocketGenerator* launcher = moveMode == MoveMode::ObjectRotate2 ? chosenGenerator() : nullptr;
    const float free = turn + (launcher ? launcher->GetGenerationPlaceRotation() : chosen->GetRotation());
    // From 43 degrees a turn of 5 gives 48, within 6 of the notch at 45, so 45 is set. Later turns
    // count from 45 and the old arm: 6 gives 51 and still holds, 7 gives 52 and comes free.
    const float notch = std::round(free / notchSpacing) * notchSpacing;
    const bool snaps = std::abs(free - notch) <= notchReach;
    if (launcher)
        launcher->SetGenerationPlaceRotation(snaps ? notch : free);
    else
        chosen->SetRotation(snaps ? notch : turn + chosen->gameObject->angle());
    if (!snaps)
        rotationArm_ = arm;
    showHandles(*chosen);
}

// On a release over the UI nothing is selected, and the SelectRegion mode stays on.
void ObjectsPanelUI::touchUp(Vec2 screenPoint) {
    endStroke();
    if (objectsEditMode == SelectRegion && !GameController::IsPointerOverUIObject(screenPoint))
        selectRegionTo(cam->screenToWorld(screenPoint));
}

void ObjectsPanelUI::endStroke() {
    moveMode = MoveMode::None;
    map->RegionSelectElement->setActive(false);
}

// The drag may run in any direction, since the box is built from a centre and an absolute size: a
// press at (2, 6) and a release at (8, 2) give centre (5, 4) and size (6, 4).
void ObjectsPanelUI::selectRegionTo(Vec2 point) {
    Selection group;
    for (const Collider* collider :
         overlapBox((pressedPoint_ + point) / 2.f, glm::abs(point - pressedPoint_), onEditorLayer()))
        if (LevelEditorObject* record = map->GetLevelEditorObjectFromGameObject(collider->object()))
            group.emplace_back(record);
    Toast::Show(group.empty() ? L::noObjectsSelected : L::format(L::objectsSelected, group.size()));
    // The mode goes first because changing it leaves nothing chosen; chooseGroup then sets the new
    // selection.
    setMode(Default);
    chooseGroup(std::move(group));
}

}  // namespace tq

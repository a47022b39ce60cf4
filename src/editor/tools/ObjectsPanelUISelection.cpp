/*
 * Keeps track of what is chosen and shows its handles. choose takes one object and chooseGroup
 * several, each emptying the other's store; both set hasSelection_ and place the handles and
 * buttons, which belong to the map and are reused for each selection. The clone and remove buttons
 * act on whichever store is filled. Records can end while they are chosen, and dropStaleSelection
 * then brings the choice back in line.
 */
#include "editor/objects/LevelEditorRocketGenerator.h"
#include "editor/tools/ObjectsPanelUI.h"
#include "platform/base/Log.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Text.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

// In world units.
constexpr float handleSize = 9;
constexpr float moveHandleSize = 0.58f * handleSize;
constexpr float secondRotationHandleSize = 1.77f * handleSize;
const Vec2 buttonOffset = Vec2(0.8f, 1.2f) * handleSize;
constexpr float buttonsReach = 2.3f * handleSize;
constexpr float widestShownReach = 100000;

void showHandle(SceneObject& handle, bool shown, float size, float degrees = 0) {
    handle.setLocalScale(Vec3(size));
    handle.setAngle(degrees);
    handle.setActive(shown);
}

// A pivot of 0 puts the button's lower edge at the point and 1 its upper edge, so in both cases it
// extends away from the handles.
void placeButton(const Button& button, Vec2 handles, float sideways, bool above) {
    RectTransform& rect = button.rectTransform();
    rect.pivot.y = above ? 0 : 1;
    rect.moveTo(handles + Vec2(sideways, above ? buttonOffset.y : -buttonOffset.y));
}

/// The middle of the box around the records' points.
template <class PointOf>
Vec2 middleOf(const ObjectsPanelUI::Selection& records, PointOf pointOf) {
    if (records.empty())
        return {};
    // The box starts at a record, since the origin would otherwise be counted in. Records at (2,
    // 2), (4, 2) and (10, 6) give (6, 4), the middle of their extent and not their average.
    const Vec2 first = pointOf(*records.front());
    Rect box{first, first};
    for (const Ref<LevelEditorObject>& record : records)
        box = {glm::min(box.min, pointOf(*record)), glm::max(box.max, pointOf(*record))};
    return box.center();
}

}  // namespace

LevelEditorRocketGenerator* ObjectsPanelUI::chosenGenerator() const {
    return dynamic_cast<LevelEditorRocketGenerator*>(chosenForEditLevelEditorObject.get());
}

void ObjectsPanelUI::choose(LevelEditorObject& record) {
    // The panel scrolls only when no single object was chosen before, so going from one object to
    // the next leaves it where it is.
    if (!chosenForEditLevelEditorObject)
        scrollIntoView(ObjectsText->rectTransform(), true);
    chosenForEditLevelEditorObject = record;
    chosenForEditLevelEditorObjectList.clear();
    hasSelection_ = true;
    SetEnabledElementsForObjectsEditMode();
    showHandles(record);
}

void ObjectsPanelUI::chooseGroup(Selection group) {
    // Hides all the handles first; only the move handle is shown again below, so a group cannot be
    // turned.
    deselect();
    if (group.empty())
        return;
    PositionMoveRotateCLoneRemoveElements(
        middleOf(group, [](const LevelEditorObject& record) { return record.gameObject->position2D(); }));
    showHandle(*map->MoveElement, true, moveHandleSize);
    map->CloneObjectButton->object().setActive(true);
    map->RemoveObjectButton->object().setActive(true);
    chosenForEditLevelEditorObjectList = std::move(group);
    hasSelection_ = true;
}

void ObjectsPanelUI::deselect() {
    chosenForEditLevelEditorObject = nullptr;
    chosenForEditLevelEditorObjectList.clear();
    hasSelection_ = false;
    // Ends a running drag too: with MoveMode::None, touchDragged moves nothing.
    moveMode = MoveMode::None;
    SetEnabledElementsForObjectsEditMode();
    map->DeactivateMoveRotateCloneRemoveCircleIndicatorElements();
}

// Records end when they are pushed off the map or the level is replaced, and a reload hides the handles.
void ObjectsPanelUI::dropStaleSelection() {
    std::erase_if(chosenForEditLevelEditorObjectList, [](const Ref<LevelEditorObject>& record) { return !record; });
    // A Ref whose record has ended tests false, just like one that was not set. hasSelection_
    // tells the two apart, so deselect runs once after a loss and not on each call with nothing
    // chosen.
    const bool anyLeft = chosenForEditLevelEditorObject || !chosenForEditLevelEditorObjectList.empty();
    if (hasSelection_ && (!anyLeft || !map->MoveElement->activeSelf()))
        deselect();
}

void ObjectsPanelUI::showHandles(const LevelEditorObject& record) const {
    const auto* generator = dynamic_cast<const LevelEditorRocketGenerator*>(&record);
    // The launch place turns with its generator, so the two angles add up: a generator at 90
    // degrees with its place at 45 shows the second handle at 135.
    const float launchAngle = record.GetRotation() + (generator ? generator->GetGenerationPlaceRotation() : 0);
    PositionMoveRotateCLoneRemoveElements(record.gameObject->position2D());
    showHandle(*map->MoveElement, true, moveHandleSize);
    showHandle(*map->RotationElement, record.CanBeRotated(), handleSize, record.GetRotation());
    showHandle(*map->RotationElement2, record.CanBeRotated2(), secondRotationHandleSize, launchAngle);
    // Matches CloneLevelEditorObject, which copies generators only.
    map->CloneObjectButton->object().setActive(generator != nullptr);
    map->RemoveObjectButton->object().setActive(true);
    if (generator)
        VisualizeRocketGeneratorActivationDistance(*generator);
    else
        map->DeactivateCircleIndicator();
}

// The clone button stands to the right and the remove button to the left. buttonsReach is 20.7, so
// with a lower bound of 0 a position at height 20 has them above and one at 21 below.
void ObjectsPanelUI::PositionMoveRotateCLoneRemoveElements(Vec2 position) const {
    for (const Ref<SceneObject>& handle : {map->MoveElement, map->RotationElement, map->RotationElement2})
        handle->setPosition(position);
    // Below the map's edge the buttons would be out of view, so there they stand above the handles.
    const bool low = position.y - buttonsReach < map->PosLowerBoundY;
    placeButton(*map->CloneObjectButton, position, buttonOffset.x, low);
    placeButton(*map->RemoveObjectButton, position, -buttonOffset.x, low);
}

bool ObjectsPanelUI::LevelEditorRocketGeneratorNeedsDistanceIndicator(const LevelEditorRocketGenerator& generator) {
    // A reach of 100000 or more counts as unlimited.
    return generator.activationDistance < widestShownReach;
}

bool ObjectsPanelUI::VisualizeRocketGeneratorActivationDistance(const LevelEditorRocketGenerator& generator) const {
    const bool shown = LevelEditorRocketGeneratorNeedsDistanceIndicator(generator);
    map->CircleEditorIndicator->setPosition(generator.gameObject->position());
    // The reach is a radius and the scale a diameter: a reach of 30 gives 60.
    showHandle(*map->CircleEditorIndicator, shown, 2 * generator.activationDistance);
    return shown;
}

Vec2 ObjectsPanelUI::CalcMidpointBoundingBoxNodeCoord(const Selection& list) {
    return middleOf(list, [](const LevelEditorObject& record) { return record.nodePosition; });
}

void ObjectsPanelUI::CloneObjectButtonTouched() {
    if (chosenForEditLevelEditorObjectList.empty()) {
        // With nothing chosen the clone is null as well, and nothing happens. If no copy can be
        // made, the original stays chosen.
        if (LevelEditorObject* clone = CloneLevelEditorObject(chosenForEditLevelEditorObject.get()))
            choose(*clone);
        return;
    }
    // The clones are gathered apart, since chooseGroup empties the list being walked. If none was
    // made, nothing is chosen afterwards.
    Selection clones;
    for (const Ref<LevelEditorObject>& record : chosenForEditLevelEditorObjectList)
        if (LevelEditorObject* clone = CloneLevelEditorObject(record.get()))
            clones.emplace_back(clone);
    chooseGroup(std::move(clones));
}

LevelEditorObject* ObjectsPanelUI::CloneLevelEditorObject(const LevelEditorObject* record) const {
    if (!record || !record->IsRocketGenerator())
        return nullptr;
    // From node (4, 6) the copy goes to (5, 7), or to (3, 5) if that lies off the map.
    for (const Vec2 node : {record->nodePosition + 1.f, record->nodePosition - 1.f})
        if (map->CheckIfNodeCoordInsideGlobalMap(node))
            return map->CloneObjectToGlobalNodeCoord(map->mapWidth, map->mapHeight, node, record->rotation, *record);
    logError("Cannot find position for cloning");
    return nullptr;
}

void ObjectsPanelUI::RemoveObjectButtonTouched() {
    for (const Ref<LevelEditorObject>& record : chosenForEditLevelEditorObjectList)
        RemoveLevelEditorObject(record.get());
    RemoveLevelEditorObject(chosenForEditLevelEditorObject.get());
    setMode(ObjectsEditMode::Default);
}

void ObjectsPanelUI::RemoveLevelEditorObject(LevelEditorObject* record) const {
    if (!record)
        return;
    // Removing the start or the landing may end the record, so from there on only the Ref is read,
    // not the raw pointer.
    const Ref<LevelEditorObject> doomed = record;
    if (record->IsStartPosition())
        map->RemoveStartPosition();
    else if (record->IsLandingPosition())
        map->RemoveLandingPosition();
    map->RemoveEditorObject(doomed.get());
    map->DeactivateMoveRotateCloneRemoveCircleIndicatorElements();
}

}  // namespace tq

/*
 * Switches off the map's editing handles, one at a time or all six together. Each method passes
 * its reference to one of two helpers, which skip an empty one, so a handle that was never set
 * needs no check by the caller.
 */
#include "platform/ui/controls/Button.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

void hide(const Ref<SceneObject>& handle) {
    if (handle)
        handle->setActive(false);
}

// A button is a component, so the object that carries it is switched off.
void hide(const Ref<Button>& button) {
    if (button)
        button->object().setActive(false);
}

}  // namespace

void VoxelMap::DeactivateMoveElement() const {
    hide(MoveElement);
}

void VoxelMap::DeactivateRotateElement() const {
    hide(RotationElement);
}

void VoxelMap::DeactivateRotateElement2() const {
    hide(RotationElement2);
}

void VoxelMap::DeactivateCloneButton() const {
    hide(CloneObjectButton);
}

void VoxelMap::DeactivateRemoveButton() const {
    hide(RemoveObjectButton);
}

void VoxelMap::DeactivateCircleIndicator() const {
    hide(CircleEditorIndicator);
}

void VoxelMap::DeactivateMoveRotateCloneRemoveCircleIndicatorElements() const {
    DeactivateCloneButton();
    DeactivateRemoveButton();
    DeactivateRotateElement();
    DeactivateRotateElement2();
    DeactivateMoveElement();
    DeactivateCircleIndicator();
}

}  // namespace tq

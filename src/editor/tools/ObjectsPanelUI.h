#pragma once

#include "editor/objects/LevelEditorObject.h"
#include "editor/tools/MapPointer.h"
#include "platform/scene/Component.h"

namespace tq {

class Button;
class Camera;
class EditingMapPanelUI;
class LevelEditorRocketGenerator;
class RocketGeneratorPanelUIScript;
class Text;

/// The edit screen's tool for the start, the landing and the generators: it adds, picks, moves, turns, clones and
/// removes them, singly or as a group. It rests while the terrain brush is on.
class ObjectsPanelUI : public Component {
public:
    enum class ObjectsEditMode { Default, AddStartPosition, AddLandingPosition, AddRocketGenerator, SelectRegion };

    /// What a drag does. `ObjectRotate2` turns the place from which a generator launches.
    enum class MoveMode { None, ObjectMove, ObjectRotate, ObjectRotate2 };

    /// Numbered like the generators of `LevelEditorObjectType`.
    enum class RocketGeneratorType {
        RocketGeneratorRed,
        RocketGeneratorBlue,
        RocketGeneratorGray,
        RocketGeneratorBlack
    };

    using Selection = std::vector<Ref<LevelEditorObject>>;

    ObjectsEditMode objectsEditMode = ObjectsEditMode::Default;
    MoveMode moveMode = MoveMode::None;
    RocketGeneratorType chosenRocketGeneratorType = RocketGeneratorType::RocketGeneratorRed;

    // At most one of these holds anything: the picked object, or those of a rectangle.
    Ref<LevelEditorObject> chosenForEditLevelEditorObject;
    Selection chosenForEditLevelEditorObjectList;

    Ref<VoxelMap> map;
    Ref<Camera> cam;
    Ref<EditingMapPanelUI> editingMapPanelUI;
    Ref<RocketGeneratorPanelUIScript> rocketGeneratorPanelUIScript;
    std::vector<Ref<SceneObject>> CollapsibleNonObjectPanelStuffWhenAddding;
    Ref<Button> MoveButton, SelectRegionButton, StartPositionButton, LandingPositionButton, RocketGeneratorButton;
    Ref<Text> ObjectsText;

    void fields(Fields& f) override;

    // Modes and buttons: ObjectsPanelUI.cpp

    /// Enters the mode, or leaves it for `Default`. Either way the brush is put down and nothing is chosen.
    void toggleMode(ObjectsEditMode mode);
    void StartButtonTouched() { toggleMode(ObjectsEditMode::AddStartPosition); }
    void LandingButtonTouched() { toggleMode(ObjectsEditMode::AddLandingPosition); }
    void SelectRegionButtonTouched() { toggleMode(ObjectsEditMode::SelectRegion); }
    void SetButtonsChosen() const;
    void SetEnabledElementsForObjectsEditMode() const;

    /// Throws for a value that is no colour.
    static LevelEditorObjectType objectTypeOf(RocketGeneratorType color);

    // The selection and its handles: ObjectsPanelUISelection.cpp

    /// Null unless the one chosen object is a generator.
    LevelEditorRocketGenerator* chosenGenerator() const;

    void CloneObjectButtonTouched();
    void RemoveObjectButtonTouched();

    /// Null for a start or a landing, and where the map has no room for the copy.
    LevelEditorObject* CloneLevelEditorObject(const LevelEditorObject* record) const;
    void RemoveLevelEditorObject(LevelEditorObject* record) const;

    /// Shows the circle around the generator, unless its reach is unlimited, and says whether it did.
    bool VisualizeRocketGeneratorActivationDistance(const LevelEditorRocketGenerator& generator) const;
    static bool LevelEditorRocketGeneratorNeedsDistanceIndicator(const LevelEditorRocketGenerator& generator);
    static Vec2 CalcMidpointBoundingBoxNodeCoord(const Selection& list);

    // Strokes on the map: ObjectsPanelUIPointer.cpp. These take screen points.

    void touchDown(Vec2 screenPoint);
    void touchDragged(Vec2 screenPoint);
    void touchUp(Vec2 screenPoint);
    void MoveLevelEditorObject(LevelEditorObject* record, Vec2 coords) const;

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void setMode(ObjectsEditMode mode);

    void choose(LevelEditorObject& record);
    void chooseGroup(Selection group);
    void deselect();
    void dropStaleSelection();
    void showHandles(const LevelEditorObject& record) const;
    void PositionMoveRotateCLoneRemoveElements(Vec2 position) const;

    void readPointer();
    void endStroke();
    Vec2 snappedNodeAt(Vec2 point) const;
    void addObjectAt(Vec2 point);
    void pickAt(Vec2 point);
    void beginRotation(MoveMode mode, Vec2 point);
    void rotateTowards(Vec2 point);
    void moveGroupTo(Vec2 node);
    void selectRegionTo(Vec2 point);

    MapPointer pointer_;
    bool hasSelection_ = false;  ///< Still true when what was chosen has gone.
    Vec2 pressedPoint_;          ///< In the world; a corner of the selection rectangle.
    Vec2 rotationArm_;           ///< From the chosen object to the pointer, as of the last free turn.
    Vec2 groupNode_;             ///< Where the move handle of a group was last.
};

}  // namespace tq

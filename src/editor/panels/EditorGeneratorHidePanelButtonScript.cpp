/*
 * Shows and hides the side panel and keeps the button and its companion at the panel's left. A
 * press changes only the panel and the arrow; the positions follow in beforePlacing, which reads
 * the panel's state anew.
 */
#include "editor/panels/EditorGeneratorHidePanelButtonScript.h"

#include "editor/panels/PanelWidgets.h"

namespace tq {

REGISTER_COMPONENT(EditorGeneratorHidePanelButtonScript);

void EditorGeneratorHidePanelButtonScript::fields(Fields& f) {
    FIELDS(f, CameraNavigationButtonRT, MapEditorPanelRT, Padding);
}

void EditorGeneratorHidePanelButtonScript::awake() {
    onPress(*this, object().get<Button>(), [this] { HideButtonTouched(); });
}

void EditorGeneratorHidePanelButtonScript::HideButtonTouched() const {
    SceneObject& panel = MapEditorPanelRT->object();
    panel.setActive(!panel.activeSelf());
    object().get<Button>().label().setText(panel.activeSelf() ? ">" : "<");
}

void EditorGeneratorHidePanelButtonScript::beforePlacing(Vec2) {
    const float panelWidth = MapEditorPanelRT->object().activeSelf() ? MapEditorPanelRT->size().x : 0;
    RectTransform& own = rectTransform();
    // Counted leftwards from the right edge: a panel of 300, a padding of 10 and a button 40 wide
    // give -330, and a hidden panel gives -30.
    own.anchoredPosition.x = CameraNavigationButtonRT->anchoredPosition.x =
        -(panelWidth + Padding + own.sizeDelta.x / 2);
}

}  // namespace tq

#pragma once

#include "platform/ui/Widget.h"

namespace tq {

/// The button that hides and shows the side panel. It and a companion, both anchored at the right edge, keep to the
/// panel's left, whose width changes with the shape of the window.
class EditorGeneratorHidePanelButtonScript final : public Widget {
public:
    Ref<RectTransform> CameraNavigationButtonRT;  ///< The companion.
    Ref<RectTransform> MapEditorPanelRT;
    float Padding = 0;

    void HideButtonTouched() const;

    void fields(Fields& f) override;
    void beforePlacing(Vec2 parentSize) override;

private:
    void awake() override;
};

}  // namespace tq

#include "core/GameController.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widget.h"

namespace tq {

/// The room of the editor's side panel: along the right edge of a wide window, and at the foot of a tall one.
/// While the panel shows, the camera's focus lies in the middle of what is left of the screen.
class EditorDock final : public Widget {
public:
    Ref<SceneObject> panel;
    float margin = 0;
    float wideWidth = 0;  ///< Its width in a wide window.
    Vec2 tallSize;        ///< Its greatest size in a tall one.

    void fields(Fields& f) override { FIELDS(f, panel, margin, wideWidth, tallSize); }

    void beforePlacing(Vec2 parentSize) override {
        tall_ = parentSize.y >= tallFrom * parentSize.x;
        RectTransform& rect = rectTransform();
        rect.setAnchor({1, 0});
        rect.anchoredPosition = {-margin, margin};
        rect.sizeDelta =
            tall_ ? glm::min(tallSize, parentSize * Vec2(1, tallShare)) : Vec2(wideWidth, parentSize.y - 2 * margin);
    }

private:
    static constexpr float tallFrom = 1.2f;    ///< Height over width.
    static constexpr float tallShare = 0.43f;  ///< Of the window's height.
    static constexpr float slideTime = 0.15f;

    void onEnable() override { presence_ = panel->activeSelf() ? 1 : 0; }

    void update() override {
        presence_ = moveTowards(presence_, panel->activeSelf() ? 1 : 0, Time::realDeltaTime() / slideTime);
        const Vec2 screen = game().cam->pixelSize();
        const Rect taken = rectTransform().screenRect();
        const Vec2 pixels = tall_ ? Vec2(0, -taken.max.y) : Vec2(screen.x - taken.min.x, 0);
        const float halfUnitPerPixel = game().GetCameraSizeAccordingToDeviceOrientation() / screen.y;
        game().cameraPadding = Vec3(pixels * halfUnitPerPixel * presence_, 0);
    }

    void start() override { layOutInterface(); }

    bool tall_ = false;
    float presence_ = 0;  ///< Eases between 0 for a hidden panel and 1.
};

REGISTER_COMPONENT(EditorDock);

}  // namespace tq

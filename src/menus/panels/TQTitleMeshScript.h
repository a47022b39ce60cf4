#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tq {

/// The title over the idle main menu. It is showing while its object is active.
class TQTitleMeshScript : public Component {
public:
    /// The sky tints its colour; the title itself only changes the alpha.
    static inline MaterialPtr materialStat;

    float DefaultY = 0;     ///< Its height in the dark world, where it hangs in the lamplight.
    float LowerLimitY = 0;  ///< Elsewhere it floats midway between this and the top of the screen.

    /// Only the colours' alphas count. Times are game seconds.
    void Show(Color startCol, Color endCol, float transitionTime, float delay);
    void Hide() { object().setActive(false); }

    void fields(Fields& f) override;

private:
    void awake() override;
    void onEnable() override;

    Routine Fade(Color startCol, Color endCol, float transitionTime, float delay);
    Routine SetYPos();
    void setAlpha(float alpha);

    MaterialPtr material_;
};

}  // namespace tq

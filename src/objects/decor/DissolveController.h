#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tq {

/// Runs the "_Level" of a dissolve material from one value to another.
class DissolveController : public Component {
public:
    MaterialPtr dissolveMaterial;

    /// Switches the object on, and starts a dissolve beside any that is running.
    void Show(float startDissolve, float endDissolve, float transtitionTime, float delay);
    void Hide() const { object().setActive(false); }
    Routine Dissolve(float startVal, float endVal, float transitionTime, float delay);

    void fields(Fields& f) override;

private:
    void setLevel(float level) const { dissolveMaterial->setNumber("_Level", level); }
};

}  // namespace tq

#pragma once

#include "platform/scene/Component.h"

namespace tq {

/// Earth and Mars share one menu backdrop, which stays loaded when the sky changes. This shows the half that suits it.
class MenuScenery : public Component {
public:
    Ref<SceneObject> earth;
    Ref<SceneObject> mars;

    void fields(Fields& f) override;

private:
    void start() override { lateUpdate(); }
    void lateUpdate() override;
};

}  // namespace tq

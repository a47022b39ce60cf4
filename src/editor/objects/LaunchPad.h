#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace tq {

/// On the map's start point. Starts usually lie in mid-air, and often within a generator's reach, so until an engine
/// first fires the rocket has a pad to stand on and the generators hold their fire. It is no part of the level's file.
class LaunchPad : public Component {
public:
    Template prefab;

    /// A start that its author has tilted is meant to be a fall, and gets none.
    void putUp(SceneObject* parent);

    void fields(Fields& f) override;

private:
    void fixedUpdate() override;
    void setGeneratorsWorking(bool working) const;

    Ref<SceneObject> pad_;
    bool holdingFire_ = false;
};

}  // namespace tq

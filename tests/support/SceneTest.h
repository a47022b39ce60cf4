#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

#include <gmock/gmock.h>

namespace tq {

/// An empty scene with no window and no game, at 60 frames a second.
class SceneTest : public testing::Test {
protected:
    static SceneObject& spawn(std::string_view xml) { return Template::fromText(xml).instantiate(); }

    /// The object of this name, which must exist.
    static SceneObject& named(std::string_view name) { return *Ref(scene().findObject(name)); }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine.runFrame(1.0 / 60);
    }

    void runSeconds(float duration) { runFrames(roundToInt(duration * 60)); }

    Engine engine{1};
};

}  // namespace tq

#pragma once

#include "platform/scene/SceneObject.h"

namespace tq {

/// Shows an object between its local poses of the last two steps, and puts the exact one back before the next.
/// Whatever the game sets meanwhile is kept, and is shown at once.
class PoseBlend {
public:
    explicit PoseBlend(SceneObject& object);

    /// Before the simulation moves the object. Says whether the game has placed or turned it since the last step.
    bool beginStep();
    void endStep();

    void show(float fraction);
    void restore();

private:
    template <class T>
    struct Channel {
        T from;
        T to;
        T shown;  ///< What the object had when it was last in our hands.

        explicit Channel(T value) : from(value), to(value), shown(value) {}
        bool adoptIfChanged(T present);
    };

    void adoptChanges();

    SceneObject& object_;
    Channel<Vec3> position_;
    Channel<Quat> rotation_;
    Channel<Vec3> scale_;
    bool placedByGame_ = false;
};

}  // namespace tq

#pragma once

#include "platform/animation/Curve.h"
#include "platform/scene/Component.h"

namespace tq {

class RigidBody;

/// Plays curves on the poses of objects and on the float fields of their components.
///
///     <Animator duration="2">
///       <track target="LeftWing" property="angle" curve="0 -10, 1 35, 2 -10"/>
///       <track property="alpha" curve="0 0.6, 1 1, 2 0.6"/>
///     </Animator>
class Animator : public Component {
public:
    struct Track {
        Ref<SceneObject> target;  ///< The animator's own object when not set.

        /// x, y, z and angle are added to the target's pose as it was at the start; scale, scaleX and scaleY multiply
        /// it. opacity is the alpha of its renderer's colour. Any other name is a float field of one of its components.
        std::string property;
        Curve curve;      ///< Over seconds.
        float delay = 0;  ///< Shifts the curve, wrapping round in a loop.

        void fields(Fields& f);
    };

    std::vector<Track> tracks;
    float duration = 0;  ///< Of one round; 0 takes the longest curve's.
    float speed = 1;
    bool loop = true;
    bool realTime = false;  ///< Goes on while the game is frozen.
    float time = 0;         ///< Into the round.

    /// Plays in the physics step, and takes the kinematic body on its own object along, so that it pushes and carries.
    bool movesBody = false;

    void fields(Fields& f) override;

private:
    using Setter = std::function<void(float)>;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void update() override;
    void advance(float seconds);
    void bindTracks();
    Setter bind(const Track& track) const;

    std::vector<Setter> setters_;
    Ref<RigidBody> body_;
};

}  // namespace tq

#pragma once

#include "platform/scene/Component.h"

namespace tq {

class BoxCollider;
class DelaunayDemo;
class ExtrudeDepthWall;
class ParticleSystem;
class PolygonCollider;

/// Fits the landing platform of an editor level to the level's tile size.
class EditorGeneratorLandingSizeScript : public Component {
public:
    Ref<PolygonCollider> polygonCollider;
    Ref<DelaunayDemo> delaunayDemo;
    Ref<ExtrudeDepthWall> extrudeDepthWall;
    Ref<BoxCollider> landingParticleLandingBoxCollider;
    Ref<ParticleSystem> landingParticleSystem;
    Ref<SceneObject> trim;  ///< What is made for a platform of 1 by 1, and scaled to fit; optional.
    float Width = 12;
    float Height = 4;

    void SetSize(float width, float height);
    void SetSize();

    void fields(Fields& f) override;
};

}  // namespace tq

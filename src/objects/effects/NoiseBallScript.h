#pragma once

#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace tq {

namespace NoiseBallMesh {

/// A unit icosphere with unshared corners. Each carries the next and the previous corner of its triangle in the two
/// channels, so that a shader which displaces the corners can still shade the face.
Mesh GenerateMesh(int subdivisionLevel);

}  // namespace NoiseBallMesh

/// Gives its object the mesh of a noise ball.
class NoiseBallScript : public Component {
public:
    int SphereSubdivisionLevel = 1;  ///< 0 to 5.

    void BuildSphere() const;

    void fields(Fields& f) override;

private:
    void awake() override { BuildSphere(); }
};

}  // namespace tq

#pragma once

#include "platform/base/Color.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace tq {

/// Makes the particles of its object discs with a soft middle or a soft rim. All of a kind share one mesh.
class SetCircleMeshToParticle : public Component {
public:
    enum class CircleMeshType { TransparentInside, TransparentOutside };

    CircleMeshType circleMeshType = CircleMeshType::TransparentInside;

    void SetCircleMeshToParticleSystem() const;

    void fields(Fields& f) override;

private:
    void awake() override { SetCircleMeshToParticleSystem(); }
};

/// Makes the particles of its object cubes with a colour on each face.
class LandingParticleColorizeCube3D : public Component {
public:
    MeshPtr cubeMesh;  ///< With its vertices in the order of the built-in cube, which is taken when this is unset.
    Color frontColor, backColor, leftColor, rightColor, topColor, bottomColor;

    void fields(Fields& f) override;

private:
    void start() override;
    Color colorOfVertex(std::size_t index) const;
};

}  // namespace tq

#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace tq {

class MeshRenderer;

/// Base of the components that make the mesh of their object's `MeshRenderer`, which is added where it is missing.
/// They build in file order, so whatever shapes their colliders stands before them.
class MeshBuilder : public Component {
public:
    std::string sortinLayerName;  ///< Empty is the default layer.
    int sortinLayerID = 0;        ///< The order within the layer.

    void fields(Fields& f) override;

protected:
    /// Puts the mesh on the renderer, in this builder's layer and order.
    MeshRenderer& show(MeshPtr mesh) const;
    MeshRenderer& show(Mesh mesh) const { return show(std::make_shared<const Mesh>(std::move(mesh))); }
};

/// A builder with a material of its own, whose mesh equal objects can share.
class CachingMeshBuilder : public MeshBuilder {
public:
    MaterialPtr material;  ///< Null leaves the renderer's as it is.
    bool DoNotCreateNewMaterialInstance = false;

    /// The first builder of a class with a given `StaticMeshGuid` builds for all the others, for the rest of the run.
    bool UseMeshCacheBasedOnGuid = false;
    std::string StaticMeshGuid;

    void GenerateGuid();
    void fields(Fields& f) override;

protected:
    void showWithMaterial(MeshPtr mesh) const;

    /// Takes `mesh` from the cache and shows it; where there is none, runs `build`, which sets and shows it.
    void buildOrReuse(MeshPtr& mesh, const std::function<void()>& build);
};

/// Gives the renderer `material` itself or a copy of it. Null changes nothing.
void assignMaterial(MeshRenderer& renderer, const MaterialPtr& material, bool share);

/// The builders that watch their values rebuild only when one has moved by this much.
constexpr float rebuildTolerance = 0.001f;

inline bool differsEnough(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) >= rebuildTolerance || std::abs(a.y - b.y) >= rebuildTolerance;
}

}  // namespace tq

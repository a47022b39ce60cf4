/*
 * Puts finished meshes on the object's renderer and lets builders of one class share a mesh under
 * a common id. A builder hands its build step to `buildOrReuse`, which runs it or shows the mesh
 * that an earlier one left in the cache service.
 */
#include "terrain/builders/MeshBuilder.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

#include <map>
#include <typeindex>

namespace tq {
namespace {

struct MeshCache : Service {
    std::map<std::pair<std::type_index, std::string>, MeshPtr> guidMeshCacheDictionary;
};

}  // namespace

void MeshBuilder::fields(Fields& f) {
    FIELDS(f, sortinLayerName, sortinLayerID);
}

MeshRenderer& MeshBuilder::show(MeshPtr mesh) const {
    MeshRenderer& renderer = MeshRenderer::on(object());
    renderer.setMesh(std::move(mesh));
    renderer.setSorting(sortinLayerName, sortinLayerID);
    return renderer;
}

void CachingMeshBuilder::fields(Fields& f) {
    MeshBuilder::fields(f);
    FIELDS(f, material, DoNotCreateNewMaterialInstance, UseMeshCacheBasedOnGuid, StaticMeshGuid);
}

// Lays random hex digits out as a version 4 UUID. Digits 12 and 16 of `hex` are skipped, as their
// places take the version and the variant.
void CachingMeshBuilder::GenerateGuid() {
    Random random = unseededRandom();
    const std::string hex = fmt::format("{:016x}{:016x}", random.nextBits(), random.nextBits());
    StaticMeshGuid = fmt::format("{}-{}-4{}-{:x}{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(13, 3),
                                 random.Next(8, 12), hex.substr(17, 3), hex.substr(20));
}

void CachingMeshBuilder::showWithMaterial(MeshPtr mesh) const {
    assignMaterial(show(std::move(mesh)), material, DoNotCreateNewMaterialInstance);
}

void CachingMeshBuilder::buildOrReuse(MeshPtr& mesh, const std::function<void()>& build) {
    if (!UseMeshCacheBasedOnGuid)
        return build();

    // The key holds the object's actual class, so two classes with the same id do not mix. The
    // reference stays valid during `build`, even if that adds entries, since a `std::map` does not
    // move its elements.
    MeshPtr& cached = service<MeshCache>().guidMeshCacheDictionary[{typeid(*this), StaticMeshGuid}];
    if (cached) {
        showWithMaterial(mesh = cached);
    } else {
        build();
        // Relies on `build` having set `mesh`. If it left null there, the next builder with this
        // key builds again.
        cached = mesh;
    }
}

void assignMaterial(MeshRenderer& renderer, const MaterialPtr& material, bool share) {
    if (material)
        renderer.material = share ? material : material->copy();
}

}  // namespace tq

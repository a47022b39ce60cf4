#include "platform/render/DrawOrder.h"

#include "platform/render/Camera.h"

namespace tq {
namespace {

/// Distances count in these steps, so that rounding noise never reorders things that lie in one plane.
constexpr float stepsPerUnit = 1024;

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[static_cast<std::size_t>(axis)] = rows[3] + rows[axis];
            planes_[static_cast<std::size_t>(axis + 3)] = rows[3] - rows[axis];
        }
    }

    /// False for a box that is not finite.
    bool touches(const Bounds& box) const {
        const Vec3 center = box.center();
        const Vec3 half = box.size() * 0.5f;
        return std::ranges::all_of(planes_, [&](const Vec4& plane) {
            return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes_;
};

struct Entry {
    VisibleRenderer visible;
    std::tuple<SortingLayer, bool, int, float, std::uint64_t> key;
};

Entry entryOf(Renderer& renderer, float distance, bool perspective) {
    const SortingLayer layer = renderer.sortingLayer;
    const bool solid = layer >= SortingLayer::Behind && renderer.isSolidBody();
    const bool inWorld = perspective && layer >= SortingLayer::Behind && layer <= SortingLayer::Effects;

    // The world's solids go first, so that everything flat can be tested against them.
    const bool early = solid && inWorld;
    return {{&renderer, solid, solid || inWorld},
            {early ? SortingLayer::Behind : layer, !early, renderer.sortingOrder, -std::round(distance * stepsPerUnit),
             renderer.creationOrder()}};
}

}  // namespace

std::vector<VisibleRenderer> drawOrder(std::span<Renderer* const> renderers, const Camera& camera) {
    const Frustum frustum(camera.viewProjection());
    std::vector<Entry> entries;
    for (Renderer* renderer : renderers) {
        if (!renderer->object().inLayers(camera.cullingMask.bits))
            continue;
        if (const Bounds box = renderer->worldBounds(); !box.empty() && frustum.touches(box))
            entries.push_back(entryOf(*renderer, box.center().z, !camera.orthographic));
    }
    std::ranges::sort(entries, {}, &Entry::key);

    std::vector<VisibleRenderer> order;
    order.reserve(entries.size());
    for (const Entry& entry : entries)
        order.push_back(entry.visible);
    return order;
}

}  // namespace tq

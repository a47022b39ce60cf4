#include "platform/render/DrawOrder.h"

#include "platform/render/Camera.h"
#include "platform/render/Occluder.h"

namespace tq {
namespace {

/// Distances count in these steps, so that rounding noise never reorders things that lie in one plane.
constexpr float stepsPerUnit = 1024;

/// Of the view. What takes up less is not worth any effort to draw it faster.
constexpr float largeShare = 0.01f;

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

Entry entryOf(Renderer& renderer, const Bounds& box, bool perspective) {
    const SortingLayer layer = renderer.sortingLayer;
    const bool solid = layer >= SortingLayer::Behind && renderer.isSolidBody();
    const bool inWorld = perspective && layer >= SortingLayer::Behind && layer <= SortingLayer::Effects;

    // The world's solids go first, so that everything flat can be tested against them.
    const bool early = solid && inWorld;
    return {{&renderer, solid, solid || inWorld, false, box, {}},
            {early ? SortingLayer::Behind : layer, !early, renderer.sortingOrder,
             -std::round(box.center().z * stepsPerUnit), renderer.creationOrder()}};
}

/// The part of the view that holds a box, in shares of the view.
Rect areaOf(const Bounds& box, const Mat4& viewProjection) {
    Bounds seen;
    for (const float x : {box.min.x, box.max.x}) {
        for (const float y : {box.min.y, box.max.y}) {
            for (const float z : {box.min.z, box.max.z}) {
                const Vec4 clip = viewProjection * Vec4(x, y, z, 1);
                if (!(clip.w > 0))
                    return {Vec2(0), Vec2(1)};
                seen.include(Vec3(clip) * (0.5f / clip.w) + 0.5f);
            }
        }
    }
    return {glm::clamp(Vec2(seen.min), 0.f, 1.f), glm::clamp(Vec2(seen.max), 0.f, 1.f)};
}

bool isLarge(const Rect& area) {
    return area.size().x * area.size().y > largeShare;
}

bool reachesBefore(const VisibleRenderer& near, const VisibleRenderer& far) {
    return near.box.min.z + 1 / stepsPerUnit < far.box.max.z && near.area.overlaps(far.area);
}

/// A solid that paints over a large flat thing lying wholly behind it spares that thing the depth test. So each of the
/// world's solids, which the sorting puts first, goes after the last such thing before the first that it must not paint
/// over. It moves no further, for each move may part a batch of flat things.
void drawSolidsLate(std::vector<VisibleRenderer>& order) {
    const auto solids = std::ranges::find_if(order, &VisibleRenderer::solid);
    const auto rest = std::find_if_not(solids, order.end(), [](const VisibleRenderer& next) { return next.solid; });
    // Each with the number of the others that go before it.
    std::vector<std::pair<std::ptrdiff_t, VisibleRenderer>> late;
    for (auto solid = solids; solid != rest; ++solid) {
        std::ptrdiff_t after = 0;
        for (auto next = rest; next != order.end() && next->hiddenBySolids; ++next) {
            if (!solid->area.overlaps(next->area))
                continue;
            if (next->box.min.z + 1 / stepsPerUnit < solid->box.max.z)
                break;
            if (isLarge(next->area))
                after = next - rest + 1;
        }
        late.emplace_back(after, *solid);
    }
    std::ranges::stable_sort(late, {}, &std::pair<std::ptrdiff_t, VisibleRenderer>::first);

    std::vector<VisibleRenderer> reordered(order.begin(), solids);
    reordered.reserve(order.size());
    auto solid = late.begin();
    for (auto next = rest;; ++next) {
        for (; solid != late.end() && solid->first == next - rest; ++solid)
            reordered.push_back(solid->second);
        if (next == order.end())
            break;
        reordered.push_back(*next);
    }
    order = std::move(reordered);
}

/// The depth test nearly doubles the cost of a pixel, and most flat things stand before all the solids around them.
/// Small ones keep it where the one before has it, which saves a draw call.
void dropNeedlessDepthTests(std::span<VisibleRenderer> order) {
    std::vector<VisibleRenderer*> solids;
    std::vector<VisibleRenderer*> fronts;
    bool testing = false;
    for (VisibleRenderer& next : order) {
        const auto isNearer = [&](const VisibleRenderer* other) { return reachesBefore(*other, next); };
        if (next.solid) {
            solids.push_back(&next);
        } else if (next.hiddenBySolids) {
            // The front of a body leaves no depth. What is painted over it from behind is hidden by its far walls.
            if (std::ranges::any_of(fronts, isNearer))
                for (VisibleRenderer* solid : solids)
                    solid->whole = solid->whole || isNearer(solid);
            if (const auto* occluder = dynamic_cast<const Occluder*>(next.renderer);
                occluder && occluder->frontsABody())
                fronts.push_back(&next);
            next.hiddenBySolids = (testing && !isLarge(next.area)) || std::ranges::any_of(solids, isNearer);
        }
        testing = next.hiddenBySolids;
    }
}

}  // namespace

std::vector<VisibleRenderer> drawOrder(std::span<Renderer* const> renderers, const Camera& camera) {
    const Mat4 viewProjection = camera.viewProjection();
    const Frustum frustum(viewProjection);
    std::vector<Entry> entries;
    for (Renderer* renderer : renderers) {
        if (!renderer->object().inLayers(camera.cullingMask.bits))
            continue;
        if (const Bounds box = renderer->worldBounds(); !box.empty() && frustum.touches(box))
            entries.push_back(entryOf(*renderer, box, !camera.orthographic));
    }
    std::ranges::sort(entries, {}, &Entry::key);

    std::vector<VisibleRenderer> order;
    order.reserve(entries.size());
    for (const Entry& entry : entries)
        order.emplace_back(entry.visible).area = areaOf(entry.visible.box, viewProjection);
    if (!camera.orthographic)
        drawSolidsLate(order);
    dropNeedlessDepthTests(order);
    return order;
}

Cover coverOf(std::span<const VisibleRenderer> order, const Camera& camera) {
    const Mat4 viewProjection = camera.viewProjection();
    Cover cover;
    for (auto next = order.begin(); next != order.end(); ++next) {
        const auto* occluder = dynamic_cast<const Occluder*>(next->renderer);
        if (!occluder || !isLarge(next->area))
            continue;
        // It paints over what came before it, such as the walls of its own body, up to the first solid that reaches
        // before it and may hide it, which still covers what came before them both. Nor does it hide a solid whose
        // depth must keep what comes later and lies behind it from showing through it, for it leaves no depth itself.
        const auto firstKept = [&](const VisibleRenderer& other) {
            return other.solid && (other.whole || reachesBefore(other, *next));
        };
        const auto rank = (next->hiddenBySolids ? std::find_if(order.begin(), next, firstKept) : next) - order.begin();
        cover.add(occluder->opaqueRings(), viewProjection * next->renderer->object().worldMatrix(),
                  static_cast<int>(rank));
    }
    return cover;
}

}  // namespace tq

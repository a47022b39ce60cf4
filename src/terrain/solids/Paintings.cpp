#include "terrain/solids/Paintings.h"

#include "platform/scene/Engine.h"

#include <map>

namespace tq {
namespace {

struct Gallery : Service {
    struct Entry {
        SolidDesign design;
        std::weak_ptr<const Painting> painting;
    };

    std::multimap<std::uint64_t, Entry> byChance;
    std::size_t sweepAt = 0;

    void sweepIfDue() {
        if (byChance.size() < sweepAt)
            return;
        std::erase_if(byChance, [](const auto& entry) { return entry.second.painting.expired(); });
        sweepAt = 2 * byChance.size() + 1;
    }
};

}  // namespace

std::shared_ptr<const Painting> paintingOf(SolidDesign design, const std::function<Painting()>& paint) {
    Gallery& gallery = service<Gallery>();
    const std::uint64_t chance = design.chance;
    for (auto [next, end] = gallery.byChance.equal_range(chance); next != end; ++next)
        if (auto known = next->second.painting.lock(); known && next->second.design == design)
            return known;

    gallery.sweepIfDue();
    auto painting = std::make_shared<const Painting>(paint());
    gallery.byChance.emplace(chance, Gallery::Entry{std::move(design), painting});
    return painting;
}

}  // namespace tq

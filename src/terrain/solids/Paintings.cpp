/*
 * Lets solids of equal design share one finished painting. Entries are found by `chance` first and
 * then by comparing the whole design. The gallery holds weak pointers, so a painting lives only as
 * long as a caller keeps it, and expired entries are swept out before a new one is painted.
 */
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
        // With 10 entries left, the next sweep waits until there are 21.
        sweepAt = 2 * byChance.size() + 1;
    }
};

}  // namespace

std::shared_ptr<const Painting> knownPainting(const SolidDesign& design) {
    Gallery& gallery = service<Gallery>();
    for (auto [next, end] = gallery.byChance.equal_range(design.chance); next != end; ++next)
        if (auto known = next->second.painting.lock(); known && next->second.design == design)
            return known;
    return nullptr;
}

std::shared_ptr<const Painting> paintingOf(SolidDesign design, const std::function<Painting()>& paint) {
    if (auto known = knownPainting(design))
        return known;
    Gallery& gallery = service<Gallery>();
    gallery.sweepIfDue();
    // Painted before the entry is added, so a `paint` that throws leaves nothing behind.
    auto painting = std::make_shared<const Painting>(paint());
    const std::uint64_t chance = design.chance;
    gallery.byChance.emplace(chance, Gallery::Entry{std::move(design), painting});
    return painting;
}

}  // namespace tq

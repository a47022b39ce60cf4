#pragma once

#include "platform/base/Error.h"
#include "platform/base/Random.h"

#include <vector>

namespace tq {

/// Draws keys with replacement, each with the probability of its share of the total weight.
class WeightedPicker {
public:
    /// A key without weight is never drawn.
    void add(int key, int weight) {
        if (weight > 0)
            entries_.push_back({key, total() + weight});
    }

    bool empty() const { return entries_.empty(); }

    /// Throws while it is empty.
    int pick(Random& random) const {
        if (empty())
            fail("nothing to pick: no key has a weight");
        return std::ranges::upper_bound(entries_, random.NextDouble() * total(), {}, &Entry::end)->key;
    }

private:
    struct Entry {
        int key;
        double end;  ///< The sum of the weights up to and including this one.
    };

    double total() const { return empty() ? 0 : entries_.back().end; }

    std::vector<Entry> entries_;
};

}  // namespace tq

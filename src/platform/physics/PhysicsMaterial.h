#pragma once

namespace tq {

class Fields;

/// Two surfaces meet with the geometric mean of their frictions and the greater of their bounces.
struct PhysicsMaterial {
    float friction = 0.4f;
    float bounciness = 0;  ///< The share of the impact speed that comes back, 0..1.

    void fields(Fields& f);
    bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace tq

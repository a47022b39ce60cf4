#pragma once

#include "platform/physics/Joint.h"

namespace tq {

/// A weld.
class FixedJoint : public Joint {
public:
    float frequency = 0;     ///< Above 0 the weld bends like a spring that swings this often in a second.
    float dampingRatio = 1;  ///< Of that spring; 1 just stops it from swinging.

    void fields(Fields& f) override;
};

}  // namespace tq

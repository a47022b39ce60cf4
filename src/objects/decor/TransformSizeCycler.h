#pragma once

#include "objects/decor/Wave.h"
#include "platform/scene/Component.h"

namespace tq {

/// Makes its object throb: a wave value of 0 is the size it started with, and 1 is twice that.
class TransformSizeCycler : public Component, public Wave {
public:
    void fields(Fields& f) override;

private:
    void start() override;
    void update() override;

    Vec3 startScale_;
};

}  // namespace tq

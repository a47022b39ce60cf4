#pragma once

#include "platform/render/RibbonRenderer.h"

namespace tq {

/// Draws a band along the way that its object has lately come. It starts at the object.
class TrailRenderer : public RibbonRenderer {
public:
    float time = 1;  ///< Game seconds for which a point lasts.
    float minVertexDistance = 0.2f;
    bool emitting = true;

    /// Forgets the way so far; call it after placing the object anew. Switching the trail off does the same.
    void clear();

    /// The newest first.
    const std::vector<Vec3>& points() const { return points_; }

    Bounds worldBounds() const override;
    void draw(Painter& painter) override;
    void fields(Fields& f) override;

private:
    friend class RenderSystem;

    void onEnable() override;
    void onDisable() override;
    void advance();
    void follow(Vec3 position, float now);
    void dropExpired(float now);

    std::vector<Vec3> points_;
    std::vector<float> births_;  ///< Game time, for each point.
};

}  // namespace tq

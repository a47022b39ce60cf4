#pragma once

#include "platform/physics/Collider.h"

#include <vector>

namespace tq {

/// The area inside closed paths, which may be concave, wind either way and cross themselves. A path inside another
/// is a hole. In scene files: `points="0 0, 4 0, 4 2"`, and a `<path points="…"/>` child for each further path.
class PolygonCollider : public Collider {
public:
    using Path = std::vector<Vec2>;

    void fields(Fields& f) override;

    /// The first path; empty when there is none.
    const Path& points() const;

    /// Makes this the only path.
    void setPoints(Path points);

    const std::vector<Path>& paths() const { return paths_; }
    void setPaths(std::vector<Path> paths);

private:
    Figure figure() const override;

    std::vector<Path> paths_;
};

}  // namespace tq

#pragma once

#include "terrain/builders/sphere/VertexCache.h"

#include <unordered_map>

namespace tq {

/// A unit sphere that starts as an icosahedron.
class IcosphereBuilder {
public:
    /// Gives both triangles of an edge the same new vertex on the sphere.
    class MidpointTable {
    public:
        explicit MidpointTable(VertexCache& vertexCache) : vertexCache_(vertexCache) {}

        int GetMidpoint(int i1, int i2);

        /// Throws for an index that does not fit in 16 bits.
        static std::uint32_t IndexPairToKey(int i1, int i2);

    private:
        VertexCache& vertexCache_;
        std::unordered_map<std::uint32_t, int> table_;
    };

    explicit IcosphereBuilder(int subdivisions = 0);

    const VertexCache& vertexCache() const { return vertexCache_; }

    /// Splits every triangle into four.
    void Subdivide();

private:
    VertexCache vertexCache_;
};

}  // namespace tq

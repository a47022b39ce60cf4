#pragma once

#include "platform/render/Mesh.h"

#include <span>

namespace tq {

/// How many steps it takes to cover a length. Throws for a step that is not positive, or absurdly small.
int stepsAcross(float length, float step);
IVec2 cellsAcross(Vec2 size, Vec2 cell);

/// Where a point lies in a box, (0, 0) to (1, 1); 0 along an axis on which the box has no extent.
Vec2 shareOf(const Rect& box, Vec2 point);

/// A simple polygon's area, with one vertex for each point and uvs that span its bounds.
Mesh fillMesh(std::span<const Vec2> outline, Vec3 shift = {});

/// The same triangles with three vertices each of their own, in order.
Mesh withSeparateCorners(const Mesh& mesh);

/// Both merge only vertices that fall into the same cell of a grid `bucketStep` wide.
namespace MeshUtilities {

/// Merges vertices whose *squared* distance is below `threshold`. Only positions and triangles remain.
void AutoWeld(Mesh& mesh, float threshold, float bucketStep);

/// Merges vertices of equal colour whose positions and uvs differ by less than `threshold`.
void Weld(Mesh& mesh, float threshold, float bucketStep);

}  // namespace MeshUtilities
}  // namespace tq

#pragma once

#include "terrain/solids/Layers.h"

#include <functional>
#include <optional>

namespace tq {

/// All that the look of a solid follows from.
struct SolidDesign {
    std::vector<Outline> rings;
    std::uint64_t chance = 0;  ///< Stands for the state of the brush's random source.
    std::array<Color, 4> colors;
    std::array<Vec2, 3> frame;  ///< Up, right and stretch.
    float roughness = 0;
    float depth = 0;
    std::optional<Facets> facets;
    std::optional<Courses> courses;
    std::optional<Trim> trim;
    std::optional<Turf> turf;
    bool shadedCourses = false;  ///< Whether courses may be painted by the shader "courses".

    bool operator==(const SolidDesign&) const = default;
};

struct Painting {
    MeshPtr front;
    MeshPtr walls;                         ///< Null without depth.
    std::vector<Outline> opaqueRings;      ///< See `Occluder`.
    std::optional<CoursePattern> pattern;  ///< When the front is to be drawn with the shader "courses".
};

/// Null unless somebody still holds the painting of an equal design.
std::shared_ptr<const Painting> knownPainting(const SolidDesign& design);

/// Calls `paint` unless somebody still holds the painting of an equal design. A level that restarts finds all of its
/// own, because the old copy outlasts the making of the new.
std::shared_ptr<const Painting> paintingOf(SolidDesign design, const std::function<Painting()>& paint);

}  // namespace tq

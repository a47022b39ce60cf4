#pragma once

#include "editor/generator/CaveGrid.h"

#include <optional>

namespace tq {

/// How distances are measured: in king's moves, as a flood through the open cells, or (not for scoring) in side steps.
enum class Distance2DGrid { Diagonal, Wave, Manhattan };

/// What an object asks of its place.
struct PlaceNeeds {
    /// A box around the cell that lies `shift` from the place. That cell itself always counts as fitting.
    struct Space {
        CellBox box;
        IVec2 shift;
    };

    Space required;              ///< Open.
    Space preferred;             ///< Open.
    std::optional<Space> walls;  ///< Better solid.
    bool targetCoordPointShouldBeFree = false;
    bool cutOutRequiredSpace = false;  ///< The cut takes the x of the required shift on both axes.
};

/// The cell that best meets the needs while lying near to, or far from, a cell of the grid. (0, 0) when none will do.
IVec2 FindBestFreePlaceForObjectFromPoint(CaveGrid& grid, const PlaceNeeds& needs, IVec2 relativePoint,
                                          bool toBeFarFromRelativePoint, Distance2DGrid distance2DGrid);

/// The first open cell with the most open cells in the box around it.
IVec2 FindBestFreePlaceForObject(const CaveGrid& grid, const CellBox& box);

}  // namespace tq

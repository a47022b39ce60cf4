/*
 * Sizes the grid of chapters from the reference height of the canvas, once at the start and again
 * on every update, so a change of interface scale is followed.
 */
#include "menus/panels/ChaptersPanelLayoutScaling.h"

#include "platform/scene/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/layout/GridLayout.h"
#include "platform/ui/layout/LayoutElement.h"

namespace tq {
namespace {

constexpr float mostGrowth = 1.3f;

}  // namespace

REGISTER_COMPONENT(ChaptersPanelLayoutScaling);

void ChaptersPanelLayoutScaling::fields(Fields& f) {
    FIELDS(f, DefaultCellSize, DefaultSpacing, DefaultResolutionSize, gridLayoutGroup, canvasScaler);
}

void ChaptersPanelLayoutScaling::start() {
    if (!canvasScaler)
        canvasScaler = object().findInParents<CanvasScaler>();
    update();
}

void ChaptersPanelLayoutScaling::update() {
    const float factor = canvasScaler->referenceResolution.y / DefaultResolutionSize;
    GridLayout& grid = *gridLayoutGroup;
    grid.minCellWidth = DefaultCellSize.x * factor;
    grid.cellAspect = DefaultCellSize.x / DefaultCellSize.y;
    grid.spacing = DefaultSpacing.x * factor;
    const auto cells = static_cast<float>(grid.object().children().size());
    // Leaves room for each cell to grow by 30 percent. With four cells 150 wide and a spacing of
    // 15, the limit is 4 * (195 + 15) = 840.
    grid.object().get<LayoutElement>().maxWidth = cells * (grid.minCellWidth * mostGrowth + grid.spacing);
}

}  // namespace tq

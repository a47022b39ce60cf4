/*
 * Keeps a list of places, each with a height and either a function that makes its row or the
 * finished row. Every frame lateUpdate() makes the rows near the view, then rebuilds the gaps if
 * anything has changed. The gaps hold the column at its full length, and their rectangles tell
 * makeRowsNear() where the missing rows would lie.
 */
#include "menus/lists/RowsOnDemand.h"

#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/ColumnLayout.h"
#include "platform/ui/layout/LayoutElement.h"

namespace tq {

REGISTER_COMPONENT(RowsOnDemand);

void RowsOnDemand::add(float height, Make make) {
    places_.push_back({height, std::move(make), nullptr});
    arranged_ = false;
}

SceneObject& RowsOnDemand::row(std::size_t place) {
    Place& row = places_.at(place);
    if (row.make) {
        // `make` must not call add() or clear(), since `row` refers into the vector they change.
        row.row = std::exchange(row.make, nullptr)();
        arranged_ = false;
    }
    return *row.row;
}

void RowsOnDemand::clear() {
    // The gap objects are only forgotten here, so whoever clears the column must destroy them too.
    places_.clear();
    gaps_.clear();
    arranged_ = true;
}

// After the scrolling of this frame, and with the places where the last layout put them.
void RowsOnDemand::lateUpdate() {
    if (view) {
        const Rect shown = view->screenRect();
        // Two view heights on each side: a view 600 high makes rows within a band of 3000.
        const Vec2 margin{0, 2 * shown.size().y};
        makeRowsNear({shown.min - margin, shown.max + margin});
    }
    if (!arranged_)
        arrange();
}

void RowsOnDemand::makeRowsNear(const Rect& area) {
    const float spacing = object().get<ColumnLayout>().spacing;
    std::size_t place = 0;
    for (const Ref<SceneObject>& gap : gaps_) {
        while (place < places_.size() && !places_[place].make)
            ++place;
        const Rect space = gap->get<RectTransform>().screenRect();
        const float height = gap->get<LayoutElement>().minHeight;
        // Converts layout units to screen pixels: a gap of 500 units that measures 1000 pixels
        // gives 2, so a row of 40 takes 80.
        const float pixelsPerUnit = height > 0 ? space.size().y / height : 0;
        // From the top of the gap down, as the column runs.
        for (float top = space.max.y; place < places_.size() && places_[place].make; ++place) {
            const float bottom = top - places_[place].height * pixelsPerUnit;
            if (area.overlaps({{space.min.x, bottom}, {space.max.x, top}}))
                row(place);
            top = bottom - spacing * pixelsPerUnit;
        }
    }
}

void RowsOnDemand::arrange() {
    for (const Ref<SceneObject>& gap : gaps_) {
        gap->setActive(false);
        gap->destroy();
    }
    gaps_.clear();
    const float spacing = object().get<ColumnLayout>().spacing;
    std::size_t index = 0;
    for (std::size_t place = 0; place < places_.size();) {
        if (!places_[place].make) {
            places_[place++].row->setSiblingIndex(index++);
            continue;
        }
        // A run of n rows has n - 1 spacings inside it: three rows of 40 with spacing 5 give -5 +
        // 3 * 45 = 130.
        float height = -spacing;
        for (; place < places_.size() && places_[place].make; ++place)
            height += places_[place].height + spacing;
        SceneObject& gap = scene().create("RowsToCome", &object());
        gap.add<RectTransform>();
        gap.add<LayoutElement>().minHeight = height;
        gap.setSiblingIndex(index++);
        gaps_.push_back(gap);
    }
    arranged_ = true;
}

}  // namespace tq

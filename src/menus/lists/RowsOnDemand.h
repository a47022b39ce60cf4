#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <vector>

namespace tq {

class RectTransform;

/// Makes the rows of a long column only as they come near its view, so that a list of thousands opens at once and
/// costs a frame no more than a short one. Each run of rows not made yet is one empty place of their height. It goes
/// on the object with the column's layout, and its rows come before any other children of that object.
class RowsOnDemand : public Component {
public:
    using Make = std::function<SceneObject&()>;

    Ref<RectTransform> view;  ///< The window through which the rows show.

    /// Appends a row, which `make` creates as a child of this object once it is needed.
    void add(float height, Make make);

    /// The row in this place, made now if it was not made yet.
    SceneObject& row(std::size_t place);
    std::size_t size() const { return places_.size(); }

    /// Forgets the rows; whoever clears the column destroys them.
    void clear();

private:
    struct Place {
        float height;
        Make make;  ///< Empty once the row is made.
        Ref<SceneObject> row;
    };

    void lateUpdate() override;

    /// Puts an empty place for each run of rows that are not made, and everything in order.
    void arrange();
    void makeRowsNear(const Rect& area);

    std::vector<Place> places_;
    std::vector<Ref<SceneObject>> gaps_;
    bool arranged_ = true;
};

}  // namespace tq

#pragma once

#include "platform/ui/Widget.h"

namespace tq {

/// Gives an anchored object its preferred size. On an axis along which the anchors stretch, the stretched size is
/// the most it takes.
class FitToContent final : public Widget {
public:
    bool width = false;
    bool height = true;

    void fields(Fields& f) override;
};

}  // namespace tq

#pragma once

#include "platform/scene/Component.h"

namespace tq {

/// Scales its object so that it looks the same at any zoom, as things far away do. On a landscape screen the view is
/// then 40 of its units high; a portrait screen shows somewhat more than that, and less of the sides.
class FitToView : public Component {
public:
    bool stretch = false;  ///< Makes the view exactly one unit wide and one high instead.

    void fields(Fields& f) override;

private:
    void onEnable() override { lateUpdate(); }
    void lateUpdate() override;
};

}  // namespace tq

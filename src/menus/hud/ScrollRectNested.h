#pragma once

#include "platform/ui/controls/ScrollView.h"

namespace tq {

/// A scroll view that hands drags along the axis it does not scroll to the views around it.
class ScrollRectNested : public ScrollView {
public:
    void onInitializePotentialDrag(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

private:
    /// Passes the event to every handler above this view, the nearest first.
    void DoForParents(void (PointerHandler::*notice)(const PointerEvent&), const PointerEvent& event) const;

    bool routeToParent_ = false;
};

}  // namespace tq

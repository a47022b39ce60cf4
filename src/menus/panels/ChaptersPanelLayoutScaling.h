#pragma once

#include "platform/scene/Component.h"

namespace tq {

class CanvasScaler;
class GridLayout;

/// Keeps the chapter pictures the same size on screen, whatever the size of the interface.
class ChaptersPanelLayoutScaling : public Component {
public:
    Vec2 DefaultCellSize;  ///< The smallest; cells grow somewhat where there is room.
    Vec2 DefaultSpacing;
    float DefaultResolutionSize = 800;
    Ref<GridLayout> gridLayoutGroup;
    Ref<CanvasScaler> canvasScaler;  ///< The one above it, when not set.

    void fields(Fields& f) override;

private:
    void start() override;
    void update() override;
};

}  // namespace tq

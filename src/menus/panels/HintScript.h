#pragma once

#include "platform/ui/RectTransform.h"

namespace tq {

// PENDING(menus): only what the game core needs of it.
/// A bubble in a level that points at a zone.
class HintScript : public Component {
public:
    enum class ArrowPosition { Top, Bottom, Left, Right };
    enum class Type { Good, Bad };

    void Init() {}
    void SetPosition(Vec3 position) { RectTransform::of(object()).anchoredPosition = position; }
    void SetArrowPosition(ArrowPosition) {}
    void SetType(Type) {}
};

}  // namespace tq

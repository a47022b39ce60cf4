#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace tq {

class RectTransform;
class Text;

/// A bubble in a level that points at a zone.
class HintScript : public Component {
public:
    enum class ArrowPosition { Top, Bottom, Left, Right };
    enum class Type { Good, Bad };

    Ref<Text> text;
    Color goodColor, badColor;
    Type type = Type::Good;
    ArrowPosition arrowPosition = ArrowPosition::Top;
    Ref<RectTransform> arrowRT;  ///< Drawn pointing to the right.
    Ref<RectTransform> bckgImgRT;

    void Init();
    void SetPosition(Vec3 position);
    void SetType(Type newType);
    void SetTextColor();
    void SetDefaultText();
    void SetArrowPosition();
    void SetArrowPosition(ArrowPosition side);

    void fields(Fields& f) override;

private:
    void awake() override { Init(); }
};

}  // namespace tq

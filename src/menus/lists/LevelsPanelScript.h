#pragma once

#include "platform/scene/Component.h"

namespace tq {

class RectTransform;
class Text;

/// The scrolling panel that holds a list of levels or of editor slots.
class LevelsPanelScript : public Component {
public:
    Ref<RectTransform> maskRT;  ///< The window through which the rows show.
    Ref<SceneObject> gridWithItems;
    Ref<Text> titleText;

    void setTitle(std::string_view title) const;
    void fields(Fields& f) override;
};

}  // namespace tq

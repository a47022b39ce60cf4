#pragma once

#include "platform/scene/Component.h"

namespace tq {

class Text;

/// The one prompt line, which stays until it is hidden.
class MessageText : public Component {
public:
    /// Others may switch this off and on for a while; `IsActive` does not change with it. It has a canvas group.
    static inline Ref<SceneObject> selfObj;

    Ref<Text> text;

    void fields(Fields& f) override;
    void init();

    /// `lowerPosition` leaves room for a button above the line.
    static void Show(std::string_view message, bool lowerPosition);
    static void Hide();
    static bool IsActive();

    /// Empty while no prompt is active.
    static std::string currentText();

private:
    static inline Ref<MessageText> instance_;

    void awake() override;

    bool isActive_ = false;
};

}  // namespace tq

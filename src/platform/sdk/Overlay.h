#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Signal.h"

namespace tq {

class Button;
class Selectable;

/// A provider's screen over the game, on a canvas of its own. While it is up, the game gets no input. Its close button,
/// Escape or the gamepad's east button closes it, and gives the focus back to whatever had it.
class Overlay final : public Component {
public:
    Ref<Button> closeButton;
    Signal<> onClosed;

    /// From a template whose root has an `Overlay`.
    static Overlay& open(std::string templateName);
    void close();

    void fields(Fields& f) override;

private:
    static inline Ref<Overlay> topmost_;

    void awake() override;
    void update() override;
    void onDestroy() override;

    InputHold hold_;
    Ref<Overlay> beneath_;
    Ref<Selectable> formerFocus_;
};

}  // namespace tq

#pragma once

#include "platform/base/Color.h"

#include <string_view>

namespace tq {

class Fields;

/// How a control looks in one state. The graphics on and below it take these colours by their `tint`.
struct ButtonLook {
    Color fill;
    Color edge;  ///< The outline of the images that take `fill`.
    Color ink;   ///< Captions and icons.
    Color mark;  ///< A tick, a handle, a stripe.
    float scale = 1;

    void fields(Fields& f);
};

/// In a file each look begins as a copy: of `normal`, or, for `focused` and `pressed`, of `hover`.
struct ButtonLooks {
    ButtonLook normal;
    ButtonLook hover;
    ButtonLook pressed;
    ButtonLook focused;
    ButtonLook disabled;

    void fields(Fields& f);
};

/// A control's `looks` attribute names one of those in `assets/ui/button-styles.xml`.
struct ButtonStyle {
    ButtonLooks usual;
    ButtonLooks chosen;  ///< For the current choice of several, and for a ticked box.
    Color focusRing;
    float fadeDuration = 0.12f;  ///< Real seconds.

    /// Throws when there is none.
    static const ButtonStyle& named(std::string_view name);

    void fields(Fields& f);
};

}  // namespace tq

/*
 * Reads insets from text: "8 4" gives 8 at the left and right and 4 at the top and bottom, while
 * more than two parts are read as four separate sides.
 */
#include "platform/ui/Insets.h"

#include "platform/scene/FieldText.h"

namespace tq {

void parseField(std::string_view text, Insets& value) {
    if (splitText(text).size() > 2) {
        Vec4 sides;
        parseField(text, sides);
        value = {sides[0], sides[1], sides[2], sides[3]};
    } else {
        Vec2 axes;
        parseField(text, axes);
        value = {axes.x, axes.y, axes.x, axes.y};
    }
}

}  // namespace tq

/*
 * Reads all named styles from one file at the first lookup and hands out references into that
 * list, which lives until the program ends. Defaults are copied between the reads, so the order of
 * the FIELDS lines decides what a look starts from.
 */
#include "platform/ui/controls/ButtonStyle.h"

#include "platform/scene/Fields.h"

namespace tq {
namespace {

struct NamedStyle {
    std::string name;
    ButtonStyle style;

    void fields(Fields& f) {
        FIELDS(f, name);
        style.fields(f);
    }
};

struct StyleFile {
    std::vector<NamedStyle> styles;

    StyleFile() { Fields::readFile("ui/button-styles", *this); }
    void fields(Fields& f) { f("ButtonStyle", styles); }
};

}  // namespace

void ButtonLook::fields(Fields& f) {
    FIELDS(f, fill, edge, ink, mark, scale);
}

void ButtonLooks::fields(Fields& f) {
    FIELDS(f, normal);
    hover = disabled = normal;
    FIELDS(f, hover, disabled);
    // `hover` must have been read by now, or these two would start from `normal`.
    focused = pressed = hover;
    FIELDS(f, focused, pressed);
}

const ButtonStyle& ButtonStyle::named(std::string_view name) {
    static const StyleFile file;
    const auto found = std::ranges::find(file.styles, name, &NamedStyle::name);
    if (found == file.styles.end())
        fail("there is no button style {}", name);
    return found->style;
}

void ButtonStyle::fields(Fields& f) {
    FIELDS(f, usual, focusRing, fadeDuration);
    chosen = usual;
    FIELDS(f, chosen);
}

}  // namespace tq

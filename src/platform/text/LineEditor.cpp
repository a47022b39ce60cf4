/*
 * Edits one line as UTF-32, so that a position is a plain index, and converts from and to UTF-8 at
 * the edges. The selection lies between caret and anchor, in either order. Changes to the text go
 * through `insert`, which ends in `moveTo` to bring both back within it.
 */
#include "platform/text/LineEditor.h"

#include "platform/text/Unicode.h"

namespace tq {

std::string LineEditor::text() const {
    return encodeUtf8(text_);
}

std::string LineEditor::selection() const {
    return encodeUtf8(text_.substr(selectionBegin(), selectionEnd() - selectionBegin()));
}

void LineEditor::selectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void LineEditor::moveTo(std::size_t position, bool selecting) {
    caret_ = std::min(position, text_.size());
    if (!selecting)
        anchor_ = caret_;
}

void LineEditor::move(int direction, bool byWord, bool selecting) {
    if (hasSelection() && !selecting)
        moveTo(direction < 0 ? selectionBegin() : selectionEnd(), false);
    else
        moveTo(step(direction, byWord), selecting);
}

// Moving the caret alone selects what is to go, and inserting nothing then removes it.
void LineEditor::erase(int direction, bool byWord) {
    if (!hasSelection())
        caret_ = step(direction, byWord);
    insert("");
}

void LineEditor::insert(std::string_view text, std::size_t limit) {
    const std::size_t at = selectionBegin();
    text_.erase(at, selectionEnd() - at);
    std::u32string added = decodeUtf8(text);
    std::erase_if(added, [](char32_t code) { return code < ' ' || (code >= 0x7F && code < 0xA0); });
    // The inner minimum keeps the subtraction from wrapping below zero. With a limit of 10 and 8
    // characters left, 5 new ones are cut to 2.
    if (limit > 0)
        added.resize(std::min(added.size(), limit - std::min(limit, text_.size())));
    text_.insert(at, added);
    moveTo(at + added.size(), false);
}

std::size_t LineEditor::step(int direction, bool byWord) const {
    std::size_t at = caret_;
    const auto atEnd = [&] { return at == (direction < 0 ? 0 : text_.size()); };
    const auto blankAhead = [&] { return text_[direction < 0 ? at - 1 : at] == ' '; };
    const auto advance = [&] { at = direction < 0 ? at - 1 : at + 1; };
    if (!byWord) {
        if (!atEnd())
            advance();
        return at;
    }
    // `atEnd` has to come first, for `blankAhead` reads the character. In "one two", 3 leads
    // forward to 7, and 7 back to 4.
    while (!atEnd() && blankAhead())
        advance();
    while (!atEnd() && !blankAhead())
        advance();
    return at;
}

}  // namespace tq

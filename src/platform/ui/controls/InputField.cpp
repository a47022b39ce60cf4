/*
 * Edits one line through `editor_`, while `text_` holds the text last made public. `beginEdit`
 * loads the editor, `readKeyboard` applies keys and typed text, and `commit` copies the result to
 * `text_` and notifies. Each frame `refresh` shows the text with any unfinished composition at the
 * caret, `placed` slides the label to keep the caret in view, and `paint` adds selection and
 * caret. Positions in the text count characters, not bytes.
 */
#include "platform/ui/controls/InputField.h"

#include "platform/input/Input.h"
#include "platform/scene/Fields.h"
#include "platform/system/Host.h"
#include "platform/text/Unicode.h"
#include "platform/ui/graphics/CanvasPainter.h"
#include "platform/ui/graphics/Text.h"

namespace tq {
namespace {

constexpr float caretWidth = 2;
constexpr float blinkPeriod = 1;
constexpr float caretHeightInEms = 1.25f;

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::fields(Fields& f) {
    Selectable::fields(f);
    FIELDS(f, text_, textLabel, placeholder, characterLimit, selectionColor);
    if (!textLabel)
        fail("it needs a textLabel");
}

void InputField::setText(std::string_view text) {
    const std::string before = text_;
    setTextWithoutNotify(text);
    // Compared after the change, since the limit may cut the new text down to what was there
    // already.
    if (text_ != before)
        onValueChanged.emit(std::string(text_));
}

void InputField::setTextWithoutNotify(std::string_view text) {
    // Equal text leaves the caret and the selection where they are.
    if (text == text_)
        return;
    editor_.selectAll();
    editor_.insert(text, limit());
    text_ = editor_.text();
}

void InputField::beginEdit() {
    select();
    // `select` may not have taken effect, and without the selection no edit begins.
    if (editing_ || !isSelected())
        return;
    editing_ = true;
    textBeforeEdit_ = text_;
    editor_ = {};
    editor_.insert(text_);
    editor_.selectAll();
    blinkStart_ = Time::realTime();
    service<Input>().beginTextInput(rectTransform().screenRect());
}

void InputField::endEdit() {
    // Enter, cancelling, losing the selection and being disabled all lead here; clearing the flag
    // first lets `onEndEdit` fire once for each edit.
    if (!std::exchange(editing_, false))
        return;
    composition_.clear();
    service<Input>().endTextInput();
    // Handlers get a copy, so one that calls `setText` does not alter its own argument.
    onEndEdit.emit(std::string(text_));
}

void InputField::readKeyboard() {
    const InputState& keys = deviceInput();
    // While an input method is at work, and in the frame in which it finishes, the keys are its own.
    const bool composing = !composition_.empty() || !keys.composition().empty();
    // Replaced only after `composing` has looked at the previous value, which is how the finishing
    // frame is recognised.
    composition_ = keys.composition();
    const std::size_t caretBefore = editor_.caret();
    if (!composing)
        readShortcuts();
    if (!keys.typedText().empty())
        editor_.insert(keys.typedText(), limit());
    // Starts the blink anew, so the caret stays visible while it moves.
    if (editor_.caret() != caretBefore)
        blinkStart_ = Time::realTime();
    // Comes before `endEdit`, so `onEndEdit` carries what was typed in this frame.
    commit();
    if (!composing &&
        (keys.pressed(Key::Return) || keys.pressed(Key::KeypadEnter) || keys.pressed(GamepadButton::South)))
        endEdit();
}

void InputField::readShortcuts() {
    const InputState& keys = deviceInput();
    const bool control = keys.controlHeld();
    const bool shift = keys.shiftHeld();
    if (keys.struck(Key::LeftArrow) || keys.struck(Key::RightArrow))
        editor_.move(keys.struck(Key::LeftArrow) ? -1 : 1, control, shift);
    if (keys.struck(Key::Home) || keys.struck(Key::End))
        editor_.moveTo(keys.struck(Key::Home) ? 0 : editor_.length(), shift);
    if (keys.struck(Key::Backspace) || keys.struck(Key::Delete))
        editor_.erase(keys.struck(Key::Backspace) ? -1 : 1, control);
    if (!control)
        return;
    if (keys.struck(Key::A))
        editor_.selectAll();
    if ((keys.struck(Key::C) || keys.struck(Key::X)) && editor_.hasSelection())
        host().setClipboard(editor_.selection());
    // Inserting nothing replaces the selection, which the step above has already put on the
    // clipboard.
    if (keys.struck(Key::X))
        editor_.insert("");
    if (keys.struck(Key::V))
        editor_.insert(host().clipboard(), limit());
}

void InputField::commit() {
    if (std::string edited = editor_.text(); edited != text_) {
        text_ = edited;
        onValueChanged.emit(edited);
    }
}

void InputField::onSubmit() {
    beginEdit();
}

bool InputField::onCancel() {
    if (!editing_)
        return false;
    // During a composition the edit goes on and the cancel still counts as used. Otherwise the old
    // text returns first, so `onValueChanged` comes before `onEndEdit`.
    if (composition_.empty()) {
        setText(textBeforeEdit_);
        endEdit();
    }
    return true;
}

void InputField::onClicked(const PointerEvent& event) {
    // The click that begins an edit leaves everything selected; a later one sets the caret,
    // extends the selection with shift, or selects all when repeated.
    if (editing_ && event.clickCount > 1)
        editor_.selectAll();
    else if (editing_)
        editor_.moveTo(indexAt(event.position), deviceInput().shiftHeld());
    else if (isInteractable())
        beginEdit();
    blinkStart_ = Time::realTime();
    Selectable::onClicked(event);
}

bool InputField::takesDrag(const PointerEvent& event) const {
    return isInteractable() && !event.isTouch;
}

void InputField::onBeginDrag(const PointerEvent& event) {
    beginEdit();
    // The selection starts where the pointer went down, as it has moved on by the time a drag is
    // recognised.
    editor_.moveTo(indexAt(event.pressPosition), false);
}

void InputField::onDrag(const PointerEvent& event) {
    editor_.moveTo(indexAt(event.position), true);
}

void InputField::refresh() {
    Selectable::refresh();
    std::u32string shown = decodeUtf8(text_);
    // The composition is part of `shown`, so it hides the placeholder too. The caret is held to
    // the length because the editor and `text_` can differ here.
    shown.insert(std::min(editor_.caret(), shown.size()), decodeUtf8(composition_));
    textLabel->richText = false;
    textLabel->wrap = false;
    textLabel->ellipsis = !editing_;
    textLabel->setText(encodeUtf8(shown));
    if (placeholder)
        placeholder->setEnabled(shown.empty());
}

// Slides the text so that the caret shows, and no further than its end asks.
void InputField::placed() {
    RectTransform& label = textLabel->rectTransform();
    const float room = label.size().x - caretWidth;
    const float caret = xOf(shownCaret());
    // With room for 200, a caret at 250 and no slide yet, the text moves to -50. If it then
    // shrinks to 220 with the caret at its end, the slide goes back to -20, leaving no gap at the
    // right.
    const float slide = clampTo(label.anchoredPosition.x, -caret, room - caret);
    label.anchoredPosition.x =
        editing_ ? std::min(std::max(slide, room - xOf(textLabel->characters().size())), 0.f) : 0;
    // The label has already been placed in this frame, so the new slide needs another placing to
    // show.
    label.placeAgain();
}

void InputField::paint(CanvasPainter& painter) {
    Selectable::paint(painter);
    if (!editing_)
        return;
    const RectTransform& label = textLabel->rectTransform();
    const Vec2 start = object().toLocal(label.object().toWorld(Vec3(label.rect().min.x, label.rect().center().y, 0)));
    // Taking the slide away gives the left edge of the resting label, and the boxes below are
    // clamped to its width so that none sticks out.
    const float left = start.x - label.anchoredPosition.x;
    const float halfHeight = textLabel->fontSize * caretHeightInEms / 2;
    const auto fill = [&](float from, float to, float top, Color color) {
        const Vec2 xs = glm::clamp(start.x + Vec2(from, to), left, left + label.size().x);
        painter.fillBox({{{xs[0], start.y - halfHeight}, {xs[1], start.y + top}}}, color);
    };

    const float caret = xOf(shownCaret());
    // The top lies just `caretWidth` above the bottom, which makes this an underline beneath the
    // composition.
    if (!composition_.empty())
        fill(xOf(editor_.caret()), caret, caretWidth - halfHeight, look().mark);
    else if (editor_.hasSelection())
        fill(xOf(editor_.selectionBegin()), xOf(editor_.selectionEnd()), halfHeight, selectionColor);
    // Shown for the first half of each period: at 0.3 seconds yes, at 0.7 no.
    if (wrap(Time::realTime() - blinkStart_, blinkPeriod) < blinkPeriod / 2)
        fill(caret, caret + caretWidth, halfHeight, look().mark);
}

std::size_t InputField::shownCaret() const {
    return editor_.caret() + decodeUtf8(composition_).size();
}

// An index at or past the end gives the right edge of the last character, and an empty label gives
// 0.
float InputField::xOf(std::size_t index) const {
    const auto characters = textLabel->characters();
    if (characters.empty())
        return 0;
    const float ems = index < characters.size() ? characters[index].x : characters.back().x + characters.back().width;
    return ems * textLabel->fontSize;
}

// Counts the characters whose middle lies left of the pixel, which picks the nearest gap. With
// three characters of 0.5 em, a pointer at 0.8 em passes the middles 0.25 and 0.75 and gives 2.
std::size_t InputField::indexAt(Vec2 pixel) const {
    const RectTransform& label = textLabel->rectTransform();
    const float ems = (label.fromScreen(pixel).x - label.rect().min.x) / textLabel->fontSize;
    return std::size_t(std::ranges::count_if(textLabel->characters(), [ems](const ShapedCharacter& character) {
        return character.x + character.width / 2 < ems;
    }));
}

}  // namespace tq

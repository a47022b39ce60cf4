#pragma once

#include "platform/text/LineEditor.h"
#include "platform/ui/controls/Selectable.h"

namespace tq {

/// One line of text to write, with a caret, a selection, the clipboard and input methods.
/// A click or a submit begins an edit. Enter or leaving the field ends it; Escape ends it with the old text.
class InputField final : public Selectable {
public:
    Ref<Text> textLabel;  ///< It slides within its parent, which should have a `Mask`.
    Ref<Text> placeholder;
    int characterLimit = 0;  ///< 0: none.
    Color selectionColor{1, 1, 1, 0.3f};

    /// For every change, by the player or by `setText`.
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    void fields(Fields& f) override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);

    void beginEdit();
    void endEdit();
    bool isEditing() const override { return editing_; }

    void readKeyboard() override;

    void onSubmit() override;
    bool onCancel() override;
    void onDeselect() override { endEdit(); }
    void onClicked(const PointerEvent& event) override;
    bool takesDrag(const PointerEvent& event) const override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void refresh() override;
    void placed() override;
    void paint(CanvasPainter& painter) override;

private:
    void onDisable() override { endEdit(); }
    void readShortcuts();
    void commit();
    std::size_t limit() const { return std::size_t(std::max(characterLimit, 0)); }
    std::size_t shownCaret() const;
    float xOf(std::size_t index) const;
    std::size_t indexAt(Vec2 pixel) const;

    std::string text_;
    std::string textBeforeEdit_;
    std::string composition_;  ///< What an input method has not committed yet; it shows at the caret.
    LineEditor editor_;
    float blinkStart_ = 0;
    bool editing_ = false;
};

}  // namespace tq

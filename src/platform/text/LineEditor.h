#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace tq {

/// One line of text with a caret and a selection. Positions count code points.
class LineEditor {
public:
    std::string text() const;
    std::size_t length() const { return text_.size(); }
    std::size_t caret() const { return caret_; }
    std::size_t selectionBegin() const { return std::min(caret_, anchor_); }
    std::size_t selectionEnd() const { return std::max(caret_, anchor_); }
    bool hasSelection() const { return caret_ != anchor_; }
    std::string selection() const;

    void selectAll();
    void moveTo(std::size_t position, bool selecting);

    /// `direction` is -1 or 1.
    void move(int direction, bool byWord, bool selecting);

    /// Removes the selection, or else what lies in that direction.
    void erase(int direction, bool byWord);

    /// Replaces the selection. Control characters are left out, as is what would make the line longer than `limit`
    /// (0: no limit).
    void insert(std::string_view text, std::size_t limit = 0);

private:
    std::size_t step(int direction, bool byWord) const;

    std::u32string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;  ///< The selection's other end.
};

}  // namespace tq

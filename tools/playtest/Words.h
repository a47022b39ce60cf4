#pragma once

#include "platform/scene/FieldText.h"

#include <functional>

namespace tq {

/// Reads a line of a script or a route from left to right. Whatever is missing or malformed throws.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) { skipSpace(); }

    bool atEnd() const { return rest_.empty(); }
    void expectEnd() const;

    /// Empty at the end.
    std::string_view peek() const;
    std::string_view word();

    /// Passes over the next word if it is this one.
    bool accept(std::string_view expected);
    void expect(std::string_view expected);

    /// All that is left of the line.
    std::string_view rest();

    template <class T>
    T next() {
        T value{};
        parseField(word(), value);
        return value;
    }

    float number() { return next<float>(); }
    Vec2 point();

private:
    void skipSpace();

    std::string_view rest_;
};

/// Calls `read` for each line that is neither empty nor a "#" comment, counting from 1.
/// An error gets "SOURCE:LINE: " put before it.
void forEachLine(std::string_view text, std::string_view source,
                 const std::function<void(std::string_view line, int number)>& read);

}  // namespace tq

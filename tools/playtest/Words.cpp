/*
 * Cuts a script's text into lines and a line into words. Between calls, rest_ never begins with a
 * space, because the constructor and word() both skip ahead; atEnd() and peek() rely on that.
 */
#include "playtest/Words.h"

#include "platform/base/Error.h"

#include <utility>

namespace tq {
namespace {

constexpr std::string_view space = " \t\r";

}  // namespace

void Words::expectEnd() const {
    if (!atEnd())
        fail("unexpected \"{}\"", rest_);
}

std::string_view Words::peek() const {
    return rest_.substr(0, rest_.find_first_of(space));
}

// The result is a view into the caller's text, which must outlive it.
std::string_view Words::word() {
    if (atEnd())
        fail("the line ends too soon");
    const std::string_view first = peek();
    rest_.remove_prefix(first.size());
    skipSpace();
    return first;
}

bool Words::accept(std::string_view expected) {
    if (peek() != expected)
        return false;
    word();
    return true;
}

void Words::expect(std::string_view expected) {
    if (!accept(expected))
        fail("expected \"{}\", not \"{}\"", expected, peek());
}

std::string_view Words::rest() {
    const std::string_view all = std::exchange(rest_, {});
    // If nothing is left, find_last_not_of gives npos, and adding 1 wraps it to 0, an empty
    // result.
    return all.substr(0, all.find_last_not_of(space) + 1);
}

Vec2 Words::point() {
    const float x = number();
    return {x, number()};
}

void Words::skipSpace() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(space), rest_.size()));
}

void forEachLine(std::string_view text, std::string_view source,
                 const std::function<void(std::string_view, int)>& read) {
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its newline; the minimum keeps the cut within the text.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        // A carriage return counts as space, so a blank line with Windows line ends is skipped
        // too.
        if (const Words words(line); words.atEnd() || words.peek().starts_with('#'))
            continue;
        try {
            read(line, number);
        } catch (const std::exception& error) {
            fail("{}:{}: {}", source, number, error.what());
        }
    }
}

}  // namespace tq

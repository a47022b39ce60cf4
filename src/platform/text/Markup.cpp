/*
 * Turns a label's text into characters that each carry their own boldness and colour.
 * `parseMarkup` walks the code points once and hands what stands between brackets to `OpenTags`,
 * whose state the characters after it take on. What that refuses is shown as it is. `literalText`
 * relies on this: the word joiner it puts after an opening bracket makes the tag unknown, and the
 * parser drops the joiner again.
 */
#include "platform/text/Markup.h"

#include "platform/text/Unicode.h"

#include <algorithm>
#include <charconv>

namespace tq {
namespace {

/// It has no width, and keeps the bracket before it from opening a tag.
constexpr char32_t wordJoiner = 0x2060;
// Bounds the search for the closing bracket, so that a lone opening one does not scan all the rest
// of the text.
constexpr std::size_t longestTag = std::string_view("<color=#RRGGBBAA>").size();

std::optional<Color> colorOfTag(std::string_view tag) {
    constexpr std::string_view opening = "color=#";
    if (!tag.starts_with(opening))
        return std::nullopt;
    const std::string_view digits = tag.substr(opening.size());
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end)
        return std::nullopt;
    // Six digits get full opacity: FF8000 becomes FF8000FF.
    value = digits.size() == 6 ? value << 8 | 0xFF : value;
    return Color::fromBytes(value >> 24, value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF);
}

// Tags nest: closing a colour brings back the one around it. A closing tag with nothing open is
// refused, and so stays visible.
struct OpenTags {
    int bold = 0;
    std::vector<Color> colors;

    /// False for what is no tag. Upper-casing a caption leaves its tags working.
    bool apply(std::u32string_view betweenBrackets) {
        const std::string tag = toLower(encodeUtf8(betweenBrackets));
        if (tag == "b")
            ++bold;
        else if (tag == "/b" && bold > 0)
            --bold;
        else if (tag == "/color" && !colors.empty())
            colors.pop_back();
        else if (const auto color = colorOfTag(tag))
            colors.push_back(*color);
        else
            return false;
        return true;
    }
};

}  // namespace

std::string literalText(std::string_view text) {
    std::u32string safe;
    for (const char32_t code : decodeUtf8(text)) {
        safe += code;
        if (code == '<')
            safe += wordJoiner;
    }
    return encodeUtf8(safe);
}

std::vector<StyledCharacter> parseMarkup(std::string_view text) {
    const std::u32string codes = decodeUtf8(text);
    std::vector<StyledCharacter> characters;
    OpenTags open;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::u32string_view ahead = std::u32string_view(codes).substr(i, longestTag);
        const std::size_t close = codes[i] == '<' ? ahead.find('>') : ahead.npos;
        // The loop's own increment steps over the closing bracket: for a bold tag at 0, `close` is
        // 2 and reading goes on at 3.
        if (close != ahead.npos && open.apply(ahead.substr(1, close - 1)))
            i += close;
        else if (codes[i] != wordJoiner)
            characters.push_back(
                {codes[i], open.bold > 0, open.colors.empty() ? std::nullopt : std::optional(open.colors.back())});
    }
    return characters;
}

std::vector<StyledCharacter> withoutMarkup(std::string_view text) {
    std::vector<StyledCharacter> characters;
    for (const char32_t code : decodeUtf8(text))
        characters.push_back({code});
    return characters;
}

}  // namespace tq

/*
 * Turns the text of scene file values into typed values, and throws on a text that does not fit.
 * Numbers end in parseWhole, directly for colours and through the int and float overloads for
 * vectors, layers and opacity. splitText cuts lists into views of the caller's text, which must
 * therefore outlive the pieces.
 */
#include "platform/scene/FieldText.h"

#include "platform/base/Error.h"

#include <charconv>

namespace tq {
namespace {

constexpr std::string_view blanks = " \t\r\n";
constexpr int layerCount = 32;

template <class Number, class... Base>
bool parseWhole(std::string_view text, Number& value, Base... base) {
    // The number has to fill the text: "12" passes, while "12 ", "+12" and "" fail. A number too
    // large for the type sets `ec` and fails as well.
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    return result.ec == std::errc() && result.ptr == end;
}

/// Returns how many numbers there were.
template <glm::length_t N, class Number>
int parseComponents(std::string_view text, glm::vec<N, Number>& value, int fewest) {
    const auto words = splitText(text);
    const int count = static_cast<int>(words.size());
    if (count < fewest || count > N)
        fail("\"{}\" is not {} numbers", text, N);
    // Components past `count` keep their old values, which is how a Vec3 given two numbers keeps
    // z.
    for (int i = 0; i < count; ++i)
        parseField(words[i], value[i]);
    return count;
}

template <class Number>
void parsePair(std::string_view text, glm::vec<2, Number>& value) {
    if (parseComponents(text, value, 1) == 1)
        value.y = value.x;
}

}  // namespace

std::vector<std::string_view> splitText(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find_first_of(separators));
        // Drops the piece with its separator; the last piece has no separator after it, hence the
        // `min`.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
        if (const auto first = piece.find_first_not_of(blanks); first != std::string_view::npos)
            pieces.push_back(piece.substr(first, piece.find_last_not_of(blanks) - first + 1));
    }
    return pieces;
}

void failUnknownName(std::string_view text, std::span<const std::string_view> names) {
    std::string choices;
    for (const std::string_view name : names)
        if (!name.empty())
            choices.append(choices.empty() ? "" : ", ").append(name);
    fail("\"{}\" is none of {}", text, choices);
}

void parseField(std::string_view text, bool& value) {
    if (text != "true" && text != "false")
        fail("\"{}\" is neither true nor false", text);
    value = text == "true";
}

void parseField(std::string_view text, int& value) {
    if (!parseWhole(text, value))
        fail("\"{}\" is not a whole number", text);
}

void parseField(std::string_view text, float& value) {
    // from_chars also accepts "inf" and "nan", so those are turned away here.
    if (!parseWhole(text, value) || !std::isfinite(value))
        fail("\"{}\" is not a number", text);
}

void parseField(std::string_view text, std::string& value) {
    value = text;
}

void parseField(std::string_view text, LayerMask& value) {
    if (text == "all") {
        value = LayerMask::all();
        return;
    }
    // Starts from no layers, so an empty text gives an empty mask. "0 5 8" gives 1 + 32 + 256 =
    // 289.
    value = {};
    for (const std::string_view word : splitText(text)) {
        int layer = 0;
        parseField(word, layer);
        // Checked before the shift, since shifting 32 bits by 32 or more, or by a negative count,
        // is undefined.
        if (layer < 0 || layer >= layerCount)
            fail("there is no layer {}", layer);
        value.bits |= 1U << layer;
    }
}

void parseField(std::string_view text, Vec2& value) {
    parsePair(text, value);
}

void parseField(std::string_view text, IVec2& value) {
    parsePair(text, value);
}

void parseField(std::string_view text, Vec3& value) {
    parseComponents(text, value, 2);
}

void parseField(std::string_view text, Vec4& value) {
    parseComponents(text, value, 4);
}

void parseField(std::string_view text, Color& value) {
    const std::string_view hex = text.substr(0, text.find('/'));
    const bool hasAlpha = hex.size() == 9;
    std::uint32_t bits = 0;
    if (!hex.starts_with('#') || (hex.size() != 7 && !hasAlpha) || !parseWhole(hex.substr(1), bits, 16))
        fail("\"{}\" is not a colour like #RRGGBB", text);
    // Moves six digits into the eight-digit layout with full alpha: #FF8000 becomes 0xFF8000FF, so
    // one set of shifts serves both forms.
    if (!hasAlpha)
        bits = bits << 8 | 0xFF;
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
    value = Color::fromBytes(byte(24), byte(16), byte(8), byte(0));

    if (hex.size() < text.size()) {
        float opacity = 1;
        parseField(text.substr(hex.size() + 1), opacity);
        // Scales the alpha from the digits instead of replacing it: alpha FF with "/0.5" ends at
        // half.
        value.a *= opacity;
    }
}

}  // namespace tq

/*
 * Damages valid inputs at three depths: plain bytes, XML elements, and the packed blocks inside a
 * level document. Each deeper function falls back on a simpler one when the input no longer has
 * the structure it needs, so the mutations can be stacked in any number. They take each choice
 * from the caller's `Random`, so the order of the draws is part of the result: one more draw, or
 * one moved, changes the inputs that a given seed produces.
 */
#include "fuzz/Mutations.h"

#include "support/LevelSamples.h"

#include <array>
#include <bit>
#include <optional>

namespace tq {
namespace {

// Texts at the limits of what a reader of values must handle: 2147483647 and -2147483648 are the
// ends of a 32-bit int, 1e39 is beyond the largest float, and `\xFF\xFE` isn't valid UTF-8.
constexpr std::array troublesomeTexts = std::to_array<std::string_view>({"",
                                                                         "0",
                                                                         "-1",
                                                                         "1",
                                                                         "2",
                                                                         "10",
                                                                         "19",
                                                                         "0.011",
                                                                         "99",
                                                                         "-99.5",
                                                                         "500",
                                                                         "1e-40",
                                                                         "1E+06",
                                                                         "9999999",
                                                                         "-3.4E+38",
                                                                         "1e39",
                                                                         "NaN",
                                                                         "Infinity",
                                                                         "2147483647",
                                                                         "-2147483648",
                                                                         "(0, 0)",
                                                                         "(-500, 12000)",
                                                                         "(NaN, 1)",
                                                                         "(5.0, 2.5)",
                                                                         "True",
                                                                         "StartPosition",
                                                                         "LandingPosition",
                                                                         "RocketGeneratorBlack",
                                                                         "Impulse",
                                                                         "Speed",
                                                                         "..",
                                                                         "../up",
                                                                         "{0}{",
                                                                         "&#0;",
                                                                         "<![CDATA[7]]>",
                                                                         "\xFF\xFE",
                                                                         "Ж🚀"});

// `mutateBytes` copies the bit pattern, so a reader may meet the same word as an integer or as a
// float, depending on where it lands.
constexpr std::array<std::uint32_t, 12> troublesomeWords{0,          1,          0xFFFFFFFF, 0x7FFFFFFF,
                                                         0x80000000, 999999,     0x000A0014, 0x7FC00000,
                                                         0x7F800000, 0x7F7FFFFF, 0xC2C80000, 0x4B18967F};

// Gives 0 for a limit of 0 instead of dividing by it, so callers may pass the size of an empty
// string. Otherwise the result is less than `limit`.
std::size_t below(std::size_t limit, Random& random) {
    return limit == 0 ? 0 : random.nextBits() % limit;
}

// `items` must not be empty, because `below` would then give index 0 all the same.
auto pickFrom(const auto& items, Random& random) {
    return items[below(items.size(), random)];
}

std::string repeated(std::string_view text, std::size_t times) {
    std::string result;
    for (std::size_t i = 0; i < times; ++i)
        result += text;
    return result;
}

/// Mostly a few, now and then thousands.
std::size_t drawRepeats(Random& random) {
    return random.Next(0, 100) == 0 ? below(3000, random) : below(4, random);
}

/// Where some element starts, where its content starts and ends, and where it ends.
std::optional<std::array<std::size_t, 4>> pickElement(const std::string& xml, Random& random) {
    // Takes the first closing tag at or after a random position and works back to its opening tag.
    // In `<a><b>1</b></a>`, position 4 finds `</b>` at 7, then `<b` at 3, and the result is {3, 6,
    // 7, 11}.
    const std::size_t close = xml.find("</", below(xml.size(), random));
    // If no closing tag was found, this search starts at `npos` and fails too, so the one check
    // below covers both.
    const std::size_t last = xml.find('>', close);
    if (last == std::string::npos)
        return std::nullopt;
    // The name is searched for without a closing bracket, so an opening tag that has attributes is
    // found as well.
    const std::size_t open = xml.rfind("<" + xml.substr(close + 2, last - close - 2), close);
    // A failed `rfind` carries on as `npos` here, and the comparison below then turns it into "no
    // element".
    const std::size_t tagEnd = xml.find('>', open);
    return tagEnd < close ? std::optional(std::array{open, tagEnd + 1, close, last + 1}) : std::nullopt;
}

}  // namespace

std::string mutateBytes(std::string bytes, Random& random) {
    // `at` lies inside the string, or is 0 for an empty one, so the string calls below don't throw
    // for their position. Lengths that run past the end are clipped by `std::string`.
    const std::size_t at = below(bytes.size(), random);
    const std::size_t length = 1 + below(8, random);
    switch (random.Next(0, 8)) {
    case 0: return bytes.erase(at, length);
    // Copies a stretch of at most 64 bytes from elsewhere in the input, as `length` is 8 at most.
    case 1: return bytes.insert(at, bytes.substr(below(bytes.size(), random), 8 * length));
    case 2: return bytes.insert(at, pickFrom(troublesomeTexts, random));
    // Two case labels give the binary numbers twice the share of a single case.
    case 3:
    case 4:
        // The length 4 is passed explicitly because the word may contain zero bytes. Near the end
        // of the string fewer than 4 bytes are replaced, and the string grows.
        return bytes.replace(at, 4, std::bit_cast<std::array<char, 4>>(pickFrom(troublesomeWords, random)).data(), 4);
    // On an empty string nothing is replaced and the one character is added.
    default: return bytes.replace(at, 1, 1, char(random.Next(0, 2) ? random.Next(0, 34) : random.Next(0, 256)));
    }
}

std::string mutateXml(std::string xml, Random& random) {
    const auto element = pickElement(xml, random);
    if (!element)
        return mutateBytes(std::move(xml), random);
    const auto [start, contentStart, contentEnd, end] = *element;
    // Bounds what one call may add by repeating an element: one of 200 bytes is copied at most 500
    // times, and one longer than 100000 not at all. An element is never empty, since it includes
    // its tags, so the division is sound.
    constexpr std::size_t largestGrowth = 100000;
    const std::size_t times = drawRepeats(random);
    switch (random.Next(0, 10)) {
    case 0: return mutateBytes(std::move(xml), random);
    case 1: return xml.erase(start, end - start);
    case 2:
        return xml.insert(end,
                          repeated(xml.substr(start, end - start), std::min(times, largestGrowth / (end - start))));
    // The closing tags go in first. Inserting at `contentStart` before that would shift the text
    // and make `contentEnd` wrong.
    case 3: return xml.insert(contentEnd, repeated("</n>", times)).insert(contentStart, repeated("<n>", times));
    // `contentStart - 1` is the closing bracket of the opening tag, so the text becomes an
    // attribute.
    case 4: return xml.insert(contentStart - 1, random.Next(0, 2) ? " IsNull='true'" : " Class='LevelEditorObject'");
    default: return xml.replace(contentStart, contentEnd - contentStart, pickFrom(troublesomeTexts, random));
    }
}

std::string mutateLevel(std::string xml, Random& random) {
    // `xml` isn't moved from inside the block, because the handler still needs it whole.
    try {
        const int part = random.Next(0, 4);
        if (part == 0)
            return mutateXml(xml, random);
        if (part > 1)
            return withObjectsXml(xml, mutateXml(objectsXml(xml), random));

        // The damage is done to the unpacked bytes, which are then packed again. It thereby
        // reaches the code that reads the terrain instead of being stopped at unpacking.
        const Bytes terrain = unpackBytes(elementText(xml, "ObstCompr"));
        std::string changed(terrain.begin(), terrain.end());
        for (int i = random.Next(1, 300); i > 0; --i)
            changed = mutateBytes(std::move(changed), random);
        return withElementText(xml, "ObstCompr", packBytes(bytesOf(changed)));
    } catch (const Error&) {
        // An earlier mutation has spoilt the block.
        return mutateXml(std::move(xml), random);
    }
}

}  // namespace tq

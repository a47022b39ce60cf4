/*
 * Gives libFuzzer its next input, either by its own mutation or by one that knows the format. The
 * two entry points differ only in the mutation they hand to mutateWith, which applies it to a copy
 * and writes back what fits. The format's wrapping is undone before the change and put on again
 * after it, so that changes land in the content.
 */
#include "fuzz/Mutator.h"

#include "core/Global.h"
#include "fuzz/Mutations.h"
#include "levelfiles/ProceduralLevelSerializer.h"
#include "levelfiles/util/Base64.h"

#include <cstring>
#include <functional>
#include <string>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace tq::fuzz {
namespace {

using Mutation = std::function<std::string(std::string, Random&)>;

// The seed decides every random choice made here. The upper bound of Next is exclusive, so the
// project's mutation is applied one to three times.
std::size_t mutateWith(const Mutation& mutation, std::uint8_t* data, std::size_t size, std::size_t maxSize,
                       unsigned seed) {
    Random random(seed);
    if (random.Next(0, 2) == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::string input(reinterpret_cast<const char*>(data), size);
    for (int i = random.Next(1, 4); i > 0; --i)
        input = mutation(std::move(input), random);
    // `data` is still untouched here, as the mutation worked on a copy, so libFuzzer can start
    // from the original input. The copy below therefore never exceeds maxSize.
    if (input.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, input.data(), input.size());
    return input.size();
}

/// Reaches into the deflated stream of a legacy text.
std::string mutateLegacyText(std::string text, Random& random) {
    constexpr std::string_view prefix = ProceduralLevelSerializer::LevelVersionTextVersion;
    try {
        const Bytes stream = unpackBytes(std::string_view(text).substr(prefix.size()));
        std::string changed(stream.begin(), stream.end());
        for (int i = random.Next(1, 20); i > 0; --i)
            changed = mutateBytes(std::move(changed), random);
        return std::string(prefix) + packBytes(bytesOf(changed));
    } catch (const Error&) {
        // `text` is still whole, since only a view of it was unpacked. A text that does not unpack
        // is mutated as it stands.
        return mutateBytes(std::move(text), random);
    }
}

// The legacy prefix is tested first: such a text without a '<' would otherwise be changed as plain
// bytes, its stream never unpacked.
std::string mutateAnyLevel(std::string input, Random& random) {
    if (input.starts_with(ProceduralLevelSerializer::LevelVersionTextVersion))
        return mutateLegacyText(std::move(input), random);
    if (input.find('<') == std::string::npos)
        return mutateBytes(std::move(input), random);
    return mutateLevel(std::move(input), random);
}

std::string mutateScrambled(std::string text, Random& random) {
    if (random.Next(0, 10) == 0)
        return mutateBytes(std::move(text), random);
    // Unscrambles, mutates the XML and scrambles again with the same shift. The one case in ten
    // above changes the scrambled text itself.
    return Global::EncDec(mutateXml(Global::EncDec(text, Global::shift, false), random), Global::shift, true);
}

}  // namespace

std::size_t mutateLevelInput(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    return mutateWith(mutateAnyLevel, data, size, maxSize, seed);
}

std::size_t mutateSettingsInput(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    return mutateWith(mutateScrambled, data, size, maxSize, seed);
}

}  // namespace tq::fuzz

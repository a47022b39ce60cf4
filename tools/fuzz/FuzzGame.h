#pragma once

#include "playtest/Driver.h"
#include "playtest/caves/EditorLevels.h"

#include <fmt/core.h>

#include <span>
#include <string>
#include <string_view>

// What the fuzz targets share: one run of the real game for the whole process, and the checks that turn a wrong
// outcome into a finding. See docs/fuzzing.md.

namespace tq::fuzz {

/// The running game at its main menu, started at the first call, in a temporary folder of its own.
Driver& driver();

/// Tells what went wrong and aborts, which the fuzzer records as a finding with the input that caused it.
[[noreturn]] void report(std::string_view fault);

template <class... Args>
void check(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
    if (!holds)
        report(fmt::format(fault, std::forward<Args>(args)...));
}

/// Runs one input, and reports an error that escaped a hook of the game, and any file that it created, changed or
/// removed outside the data folder, but for the game's own files beside it.
void feed(const std::function<void()>& input);

/// The bytes of the input, and a number from them that picks among the ways to feed it, so that the same input is
/// always fed in the same way.
struct Input {
    std::string_view bytes;

    explicit Input(std::span<const std::uint8_t> data)
        : bytes(reinterpret_cast<const char*>(data.data()), data.size()) {}

    /// 0 to `count` - 1.
    unsigned pick(unsigned count, unsigned salt = 0) const;
};

/// The level on the editor's screens, as an export would write it.
std::string openLevelText();

/// Defines a target's entry points for libFuzzer: each input goes to `open` through `feed`, and `mutate` (see
/// Mutator.h) makes the next ones.
#define TQ_FUZZ_TARGET(open, mutate)                                                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {                                \
        const tq::fuzz::Input input({data, size});                                                                     \
        tq::fuzz::feed([&] { open(input); });                                                                          \
        return 0;                                                                                                      \
    }                                                                                                                  \
    extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,          \
                                                   unsigned seed) {                                                    \
        return mutate(data, size, maxSize, seed);                                                                      \
    }

/// Enters the file in the slot table and opens it as a row of the level list does.
bool openFromSlot(const std::filesystem::path& file, ScreenType screen);

/// What a level that the game has just opened must stand: it runs a few frames, saves into its file and opens from
/// it again, and is exported and pasted back, every time coming out as it was.
void checkAccepted(ScreenType screen, const Input& input);

/// Removes the level files and forgets their slots, so that one input does not change the next.
void clearLevelFiles();

}  // namespace tq::fuzz

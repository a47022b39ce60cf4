#pragma once

#include <cstddef>
#include <cstdint>

// libFuzzer's mutations, taken half the time, and the project's own, which know the levels' compressed blocks and the
// settings file's scrambling. Each target's LLVMFuzzerCustomMutator calls one of these.

namespace tq::fuzz {

/// A level or a pack as text, a legacy level as bytes, or one as text after its "0001".
std::size_t mutateLevelInput(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed);

/// The scrambled text of a settings file.
std::size_t mutateSettingsInput(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed);

}  // namespace tq::fuzz

#pragma once

#include "platform/audio/Voice.h"
#include "playtest/Driver.h"

namespace tq {

/// The game's own mix, as the player hears it, with the moments at which its music began a piece.
struct Recording {
    struct Piece {
        double start = 0;  ///< Seconds into the recording.
        std::string clip;
    };

    std::vector<SoundFrame> frames;
    std::vector<Piece>
        pieces;  ///< Of the menu's music and the game's, in order; a loop that comes round again is a piece of its own.

    double seconds() const;

    /// The frames of the piece with this index, up to the next.
    std::span<const SoundFrame> framesOf(std::size_t piece) const;

    /// 16-bit stereo.
    void saveWav(const std::filesystem::path& file) const;
};

/// The pilot flies a built-in level from the moment that it is picked, with everything that sounds; when the flight
/// ends first, the game runs on to the end of the recording.
Recording listenToLevel(Driver& driver, std::string_view key, double seconds);

/// Plays a script with everything that sounds, and runs on to `seconds` when it ends before.
Recording listenToScript(Driver& driver, std::string_view script, std::string_view source, double seconds);

/// A chapter's game music alone, as its levels start it and go on with it, changes of piece included.
Recording listenToChapter(Driver& driver, int chapter, double seconds);

}  // namespace tq

#pragma once

#include "platform/base/Math.h"

#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace tq {

/// Left and right, each -1..1.
using SoundFrame = Vec2;

/// Decodes a sound file piece by piece. Mono comes out on both sides.
class VorbisFile {
public:
    /// Throws for a file that is not Ogg Vorbis.
    explicit VorbisFile(const std::filesystem::path& path);
    ~VorbisFile();

    int rate() const { return rate_; }
    float seconds() const;
    std::int64_t frames() const;
    void seek(double seconds);

    /// Replaces `frames` by the next piece, which is empty at the end.
    void read(std::vector<SoundFrame>& frames);

private:
    std::unique_ptr<OggVorbis_File> file_;
    int rate_ = 0;
    int channels_ = 0;
};

}  // namespace tq

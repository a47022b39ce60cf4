/*
 * Wraps libvorbisfile, whose decoder state lives from the constructor to `ov_clear`; `seek` moves
 * the place from which the next `read` goes on.
 */
#include "platform/audio/VorbisFile.h"

#include "platform/base/Error.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace tq {

VorbisFile::VorbisFile(const std::filesystem::path& path) : file_(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), file_.get()) != 0)
        fail("{} is not a readable sound file", path.string());
    const vorbis_info* info = ov_info(file_.get(), -1);
    rate_ = static_cast<int>(info->rate);
    channels_ = info->channels;
}

VorbisFile::~VorbisFile() {
    ov_clear(file_.get());
}

float VorbisFile::seconds() const {
    return static_cast<float>(ov_time_total(file_.get(), -1));
}

std::int64_t VorbisFile::frames() const {
    return ov_pcm_total(file_.get(), -1);
}

void VorbisFile::seek(double seconds) {
    ov_time_seek(file_.get(), seconds);
}

void VorbisFile::read(std::vector<SoundFrame>& frames) {
    constexpr int mostFrames = 4096;
    float** channels = nullptr;
    int section = 0;
    // May deliver fewer frames than asked for, in buffers that belong to the library, hence the
    // copy.
    const long count = ov_read_float(file_.get(), &channels, mostFrames, &section);
    frames.clear();
    // A count of 0 at the end, or a negative one for an error, leaves `frames` empty. Channels
    // past the second are dropped.
    for (long i = 0; i < count; ++i)
        frames.emplace_back(channels[0][i], channels[channels_ > 1 ? 1 : 0][i]);
}

}  // namespace tq

/*
 * Measures a clip by opening its Ogg file on the first request and then keeps the length by name,
 * for every clip of that name.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/VorbisFile.h"
#include "platform/base/Assets.h"

#include <map>

namespace tq {

float AudioClip::length() const {
    // The entry for the empty name answers 0 without opening a file.
    static std::map<std::string, float> lengths{{"", 0}};
    auto known = lengths.find(name_);
    if (known == lengths.end())
        known = lengths.emplace(name_, VorbisFile(assets::path(assetName())).seconds()).first;
    return known->second;
}

void parseField(std::string_view text, AudioClip& clip) {
    clip = AudioClip(std::string(text));
    if (clip)
        assets::path(clip.assetName());
}

}  // namespace tq

#pragma once

#include <string>
#include <string_view>

namespace tq {

/// Names an Ogg Vorbis asset: "effects/click" is `assets/audio/effects/click.ogg`.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    std::string assetName() const { return "audio/" + name_ + ".ogg"; }
    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const AudioClip&) const = default;

    /// Seconds; 0 for no clip.
    float length() const;

private:
    std::string name_;
};

void parseField(std::string_view text, AudioClip& clip);

}  // namespace tq

/*
 * Works out the gain and lowpass cutoff of named groups from their own settings and those of their
 * parents. Levels fade towards targets set by snapshots, while exposed parameters take effect as
 * soon as they are set. The layout is read and checked on construction, and an unknown name fails
 * wherever it is looked up.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/Voice.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr float lowestCutoff = 10;
constexpr float loudestDecibels = 20;

template <class List>
auto& named(List& list, std::string_view name) {
    for (auto& item : list)
        if (item.name == name)
            return item;
    fail("the mixer has nothing named {}", name);
}

}  // namespace

void AudioMixer::Group::fields(Fields& f) {
    FIELDS(f, name, parent, level, volumeParameter, lowpassParameter);
    // A group starts at its target; otherwise the first updates could move it away from the level
    // it was given.
    targetLevel = level;
}

void AudioMixer::Snapshot::fields(Fields& f) {
    FIELDS(f, name, groups, levels);
    if (groups.size() != levels.size())
        fail("each group needs one level");
}

void AudioMixer::fields(Fields& f) {
    f("group", groups_);
    f("snapshot", snapshots_);
    for (const Group& group : groups_) {
        // Compares places in the list. A parent that stands earlier rules out cycles, so the
        // recursion in effectOf comes to an end.
        if (!group.parent.empty() && &named(groups_, group.parent) >= &group)
            fail("{} must come after its parent", group.name);
        // Volume is in decibels, so 0 leaves the gain as it is, and a lowpass starts fully open.
        if (!group.volumeParameter.empty())
            parameters_[group.volumeParameter] = 0;
        if (!group.lowpassParameter.empty())
            parameters_[group.lowpassParameter] = openCutoff;
    }
    for (const Snapshot& snapshot : snapshots_)
        for (const std::string& group : snapshot.groups)
            named(groups_, group);
}

AudioMixer::AudioMixer() {
    Fields::readFile("audio/mixer", *this);
}

float AudioMixer::getFloat(std::string_view parameter) const {
    const auto match = parameters_.find(parameter);
    if (match == parameters_.end())
        fail("the mixer exposes no parameter {}", parameter);
    return match->second;
}

void AudioMixer::setFloat(std::string_view parameter, float value) {
    const float present = getFloat(parameter);
    // A value that is not finite leaves the present one in place. The read above has already
    // failed for an unknown name, so the lookup here finds an entry.
    parameters_.find(parameter)->second = std::isfinite(value) ? value : present;
}

void AudioMixer::requireSnapshot(std::string_view snapshot) const {
    named(snapshots_, snapshot);
}

// Groups that the snapshot does not list keep their course. A fade from 1 to 0.25 over 3 seconds
// moves by 0.25 a second, and that speed is worked out only when the target changes.
void AudioMixer::transitionTo(std::string_view snapshot, float seconds) {
    const Snapshot& target = named(snapshots_, snapshot);
    for (std::size_t i = 0; i < target.groups.size(); ++i) {
        Group& group = named(groups_, target.groups[i]);
        // Level and target are set together, so nothing is left for run to fade.
        if (seconds <= 0)
            group.level = group.targetLevel = target.levels[i];
        // Asking again, as the rocket does every frame, must not draw the fade out.
        else if (std::exchange(group.targetLevel, target.levels[i]) != target.levels[i])
            group.levelPerSecond = std::abs(group.targetLevel - group.level) / seconds;
    }
}

AudioMixer::Effect AudioMixer::effectOf(std::string_view groupName) const {
    const Group& group = named(groups_, groupName);
    // The parent's effect comes first, and gains multiply down the chain: 0.5 under 0.5 gives
    // 0.25.
    Effect effect = group.parent.empty() ? Effect{1, openCutoff} : effectOf(group.parent);
    effect.gain *= group.level;
    // A setting of -20 multiplies the gain by 0.1; anything above 20 counts as 20, a factor of 10.
    if (!group.volumeParameter.empty())
        effect.gain *= std::pow(10.f, std::min(getFloat(group.volumeParameter), loudestDecibels) / 20);
    // The cutoff so far is the upper limit, so a group cannot open wider than its parent: 2000
    // under 500 stays 500.
    if (!group.lowpassParameter.empty())
        effect.cutoff = clampTo(getFloat(group.lowpassParameter), lowestCutoff, effect.cutoff);
    return effect;
}

void AudioMixer::run(Phase phase) {
    if (phase != Phase::Effects)
        return;
    // Uses real time, so fades go on while the game's own time stands still.
    for (Group& group : groups_)
        group.level = moveTowards(group.level, group.targetLevel, group.levelPerSecond * Time::realDeltaTime());
}

void AudioSnapshot::transitionTo(float seconds) const {
    if (!name.empty())
        audioMixer().transitionTo(name, seconds);
}

void parseField(std::string_view text, AudioSnapshot& snapshot) {
    // A wrong name fails while the field is read, not at the first transition. An empty one is
    // allowed and makes transitions do nothing.
    if (!text.empty())
        audioMixer().requireSnapshot(text);
    snapshot.name = text;
}

}  // namespace tq

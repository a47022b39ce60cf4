/*
 * Colours a sprite or a material each frame by a wave whose offset and amplitude ease toward their
 * targets. The wave is applied to originalColor, taken on awake or set by an event, and not to the
 * colour shown last, so its effect does not pile up from frame to frame. Trigger events wait out
 * their delay in a routine on the cycler and then go through retune, which changes the settings
 * that the next update reads.
 */
#include "objects/screen/SpriteLightColorCycler.h"

#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr float greenPhase = 0.33f;
constexpr float bluePhase = 0.66f;

// Adds this frame's share of the whole way from initial to target: from 0 to 1 in 2 seconds, a
// frame of 0.1 seconds adds 0.05. On arrival the ramp time becomes 0, and from then on the value
// follows its target at once.
void ease(float& current, float initial, float target, float& rampTime) {
    if (rampTime != 0)
        current += (target - initial) * Time::deltaTime() / rampTime;
    // The sign lets one test serve both directions. On the way from 1 down to 0, a current of 0.1
    // gives -0.1 and the ramp goes on; -0.05 gives 0.05, which is past the target and ends it.
    if (rampTime == 0 || (current - target) * signOf(target - initial) >= 0) {
        current = target;
        rampTime = 0;
    }
}

}  // namespace

REGISTER_COMPONENT(SpriteLightColorCycler);

void SpriteLightColorCycler::fields(Fields& f) {
    waveFields(f);
    FIELDS(f, colorChannel, affectsIntensity, TimeToGetFullOffset, TimeToGetFullAmplitude, triggerEventList);
}

void SpriteLightColorCycler::awake() {
    spriteRenderer_ = object().find<SpriteRenderer>();
    renderer_ = object().get<Renderer>();
    originalColor = shownColor();
    originalIntensity = originalColor.a;
}

void SpriteLightColorCycler::start() {
    update();
    for (TriggerEvent& event : triggerEventList)
        event.Init(*this);
}

void SpriteLightColorCycler::update() {
    ease(currentOffset, initialOffset, offset, TimeToGetFullOffset);
    ease(currentAmplitude, initialAmplitude, amplitude, TimeToGetFullAmplitude);
    const Color color = withWave(shownColor());
    // The alpha is settled here whatever the channel, so the one that withWave returns does not
    // count.
    show(color.withAlpha(affectsIntensity ? originalIntensity * evaluateWaveFunction() : originalColor.a));
}

Color SpriteLightColorCycler::shownColor() const {
    return spriteRenderer_ ? spriteRenderer_->color : renderer_->ownMaterial().color();
}

void SpriteLightColorCycler::show(Color color) {
    if (spriteRenderer_)
        spriteRenderer_->color = color;
    else
        renderer_->ownMaterial().setColor(color);
}

Color SpriteLightColorCycler::withWave(Color present) const {
    const Color waved = originalColor * evaluateWaveFunction();
    switch (colorChannel) {
    case LanterraColorchannels::None: break;
    case LanterraColorchannels::All: return waved;
    case LanterraColorchannels::AllSeparatePhase:
        return {waved.r, originalColor.g * evaluateWaveFunction(greenPhase),
                originalColor.b * evaluateWaveFunction(bluePhase)};
    case LanterraColorchannels::Red: present.r = waved.r; break;
    case LanterraColorchannels::Green: present.g = waved.g; break;
    case LanterraColorchannels::Blue: present.b = waved.b; break;
    }
    return present;
}

void SpriteLightColorCycler::TriggerEnter() const {
    logInfo("SpriteLightColorLightCycler TriggerEnter");
}

void SpriteLightColorCycler::retune(const TriggerEvent& event) {
    if (event.alterFrequency)
        frequency = event.frequency;
    if (event.alterOffset)
        offset = event.offset;
    // A new ramp starts from the present value, not from where the last one began. If the event
    // brings no ramp time, a ramp under way keeps its start and its time and turns to the new
    // target.
    if (event.alterOffset && event.alterTimeToGetFullOffset) {
        TimeToGetFullOffset = event.TimeToGetFullOffset;
        initialOffset = currentOffset;
    }
    if (event.alterAmplitude)
        amplitude = event.amplitude;
    if (event.alterAmplitude && event.alterTimeToGetFullAmplitude) {
        TimeToGetFullAmplitude = event.TimeToGetFullAmplitude;
        initialAmplitude = currentAmplitude;
    }
    if (event.alterIntensity)
        affectsIntensity = event.affectsIntensity;
    // The new colour becomes the base of the wave as well; shown alone, it would be lost to the
    // next update in the channels that the wave drives.
    if (event.alterColor)
        show(originalColor = event.color);
}

void SpriteLightColorCycler::TriggerEvent::fields(Fields& f) {
    FIELDS(f, TriggerList, triggerContinuousEnterObjectScriptList, triggerContinuousExitObjectScriptList, delay);
    FIELDS(f, alterFrequency, frequency, alterOffset, offset, alterTimeToGetFullOffset, TimeToGetFullOffset);
    FIELDS(f, alterAmplitude, amplitude, alterTimeToGetFullAmplitude, TimeToGetFullAmplitude);
    FIELDS(f, alterIntensity, affectsIntensity, alterColor, color);
}

void SpriteLightColorCycler::TriggerEvent::Init(SpriteLightColorCycler& cycler) {
    spriteLightColorCycler = cycler;
    // The trigger holds the address of this event, so triggerEventList must not be resized once
    // start has run, or the zones would call into an element that has moved.
    const auto trigger = [this] { Trigger(); };
    subscribe(cycler, trigger, TriggerList, triggerContinuousEnterObjectScriptList,
              triggerContinuousExitObjectScriptList);
}

void SpriteLightColorCycler::TriggerEvent::Trigger() const {
    spriteLightColorCycler->stopAllRoutines();
    spriteLightColorCycler->startRoutine(TriggerCoroutine());
}

Routine SpriteLightColorCycler::TriggerEvent::TriggerCoroutine() const {
    co_await countDown(delay);
    spriteLightColorCycler->retune(*this);
}

}  // namespace tq

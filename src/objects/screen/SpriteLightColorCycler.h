#pragma once

#include "objects/decor/Wave.h"
#include "objects/triggers/Zones.h"
#include "platform/base/Color.h"

namespace tq {

class Renderer;
class SpriteRenderer;

enum class LanterraColorchannels {
    None,
    All,
    AllSeparatePhase,  ///< Green and blue run ahead of red.
    Red,
    Green,
    Blue
};

/// Makes a light flicker or pulse. The wave's `offset` and `amplitude` are targets, which it follows at once or, with
/// a ramp time, gradually. It colours its sprite renderer, or else its own copy of its renderer's material.
class SpriteLightColorCycler : public Component, public Wave {
public:
    /// What changes, after `delay`, when one of the zones reports. Each value counts only with its `alter` flag.
    struct TriggerEvent {
        OneShotZones TriggerList;
        ContinuousZones triggerContinuousEnterObjectScriptList, triggerContinuousExitObjectScriptList;
        float delay = 0;

        bool alterFrequency = false, alterOffset = false, alterAmplitude = false;
        float frequency = 0.5f, offset = 0.5f, amplitude = 1;
        bool alterTimeToGetFullOffset = false, alterTimeToGetFullAmplitude = false;  ///< Only along with their value.
        float TimeToGetFullOffset = 0, TimeToGetFullAmplitude = 0;
        bool alterIntensity = false, affectsIntensity = true;
        bool alterColor = false;
        Color color;

        Ref<SpriteLightColorCycler> spriteLightColorCycler;

        void Init(SpriteLightColorCycler& cycler);

        /// Drops any event of the same cycler that is still waiting.
        void Trigger() const;
        Routine TriggerCoroutine() const;
        void fields(Fields& f);
    };

    LanterraColorchannels colorChannel = LanterraColorchannels::All;
    bool affectsIntensity = true;  ///< The wave drives the alpha too.

    /// Seconds for the way from the initial value to the target; reset to 0 on arrival.
    float TimeToGetFullOffset = 0, TimeToGetFullAmplitude = 0;
    float currentOffset = 0, currentAmplitude = 0;
    float initialOffset = 0, initialAmplitude = 0;

    Color originalColor;
    float originalIntensity = 1;
    std::vector<TriggerEvent> triggerEventList;

    float evaluateWaveFunction(float additionalPhase = 0) const {
        return shape(additionalPhase) * currentAmplitude + currentOffset;
    }
    void TriggerEnter() const;

    void fields(Fields& f) override;

private:
    void awake() override;
    void start() override;
    void update() override;

    Color shownColor() const;
    void show(Color color);
    Color withWave(Color present) const;
    void retune(const TriggerEvent& event);

    Ref<SpriteRenderer> spriteRenderer_;
    Ref<Renderer> renderer_;
};

}  // namespace tq

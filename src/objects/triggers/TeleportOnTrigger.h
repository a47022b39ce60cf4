#pragma once

#include "objects/triggers/Zones.h"
#include "platform/scene/Template.h"

namespace tq {

class AudioSource;

/// A moment after a zone fires, puts the rocket's body on a target and stops it. Its rotation and spin stay.
class TeleportOnTrigger : public Component {
public:
    Ref<SceneObject> TeleportTo;  ///< Without it nothing happens.
    OneShotZones TriggerList;
    ContinuousZones TriggerContinuousEnterObjectScriptList;
    ContinuousZones TriggerContinuousExitObjectScriptList;
    Template TeleportEffect;          ///< On arrival.
    Template TeleportEffectReversed;  ///< On departure.
    Ref<AudioSource> InAudioSource;   ///< Each on an object of its own, which is switched off while the other sounds.
    Ref<AudioSource> OutAudioSource;

    void Trigger();
    void TeleportRocketTo();
    static void StopRocket();

    void fields(Fields& f) override;

private:
    void awake() override;

    Ref<SceneObject> departureEffect_;
};

}  // namespace tq

/*
 * Sets the start speed and start size ranges of the particle system on the same object whenever
 * the number of firing engines changes. The last count is remembered, so frames with the same
 * count write nothing.
 */
#include "core/rocket/skins/SteamRocketFireScript.h"

#include "core/rocket/RocketScript.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(SteamRocketFireScript);

void SteamRocketFireScript::fields(Fields& f) {
    FIELDS(f, rocketScript);
    FIELDS(f, StartSpeedMin0Engines, StartSpeedMax0Engines, StartSizeMin0Engine, StartSizeMax0Engine);
    FIELDS(f, StartSpeedMin1Engines, StartSpeedMax1Engines, StartSizeMin1Engine, StartSizeMax1Engine);
    FIELDS(f, StartSpeedMin2Engines, StartSpeedMax2Engines, StartSizeMin2Engine, StartSizeMax2Engine);
}

void SteamRocketFireScript::update() {
    const int engines = rocketScript->firingEngineCount();
    // Going from one engine to two swaps 2 in for 1 and goes on; the next frame swaps 2 for 2 and
    // returns. The member starts at -1, which no count equals, so the first update applies the
    // ranges even with no engine firing.
    if (std::exchange(prevEnginesActive_, engines) == engines)
        return;
    auto& fire = object().get<ParticleSystem>();
    fire.startSpeed = rocketScript->byFiringEngines<Range>({StartSpeedMin0Engines, StartSpeedMax0Engines},
                                                           {StartSpeedMin1Engines, StartSpeedMax1Engines},
                                                           {StartSpeedMin2Engines, StartSpeedMax2Engines});
    fire.startSize = rocketScript->byFiringEngines<Range>({StartSizeMin0Engine, StartSizeMax0Engine},
                                                          {StartSizeMin1Engine, StartSizeMax1Engine},
                                                          {StartSizeMin2Engine, StartSizeMax2Engine});
}

}  // namespace tq

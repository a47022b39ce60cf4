/*
 * Runs particle systems in a scene for a set time and compares the number of living particles, or
 * the middle of their bounds, with what rate, lifetime and speed predict. Where emission is
 * continuous the counts have a small tolerance, since frames need not line up with births and
 * deaths.
 */
#include "platform/particles/ParticleSystem.h"
#include "support/SceneTest.h"

namespace tq {
namespace {

class Particles : public SceneTest {
protected:
    static ParticleSystem& system(std::string_view attributes, std::string_view content = "") {
        return spawn(fmt::format("<object><ParticleSystem {}>{}</ParticleSystem></object>", attributes, content))
            .get<ParticleSystem>();
    }
};

TEST_F(Particles, AStoppedSystemLetsItsParticlesLiveOutAndRestartsAtOnce) {
    ParticleSystem& jet = system("emissionRate='100' startLifetime='0.5'");
    // At 100 a second and half a second of life, 50 are alive at a time.
    runSeconds(2);
    EXPECT_NEAR(jet.particleCount(), 50, 2);

    jet.stop();
    // Half a lifetime after the stop, half the particles are left. The system already counts as
    // stopped while they live on.
    runSeconds(0.25f);
    EXPECT_TRUE(jet.isStopped());
    EXPECT_NEAR(jet.particleCount(), 25, 2);

    jet.play();
    // In this quarter second the last 25 old particles die and 25 new ones are born.
    runSeconds(0.25f);
    EXPECT_NEAR(jet.particleCount(), 25, 2);
}

TEST_F(Particles, BurstsComeOnceInEachCycle) {
    const char* bursts = "<burst count='3'/><burst time='0.5' count='10' cycles='2'/>";
    const ParticleSystem& once = system("looping='false' startLifetime='9'", bursts);
    const ParticleSystem& looped = system("startLifetime='9'", bursts);
    // A pass gives 3 + 2 × 10 = 23. The looped system is in its third pass at 2.55 s, with the
    // opening 3 and one burst of 10 so far. The long lifetime keeps all of them countable.
    runSeconds(2.55f);
    EXPECT_EQ(once.particleCount(), 23);
    EXPECT_TRUE(once.isStopped());
    EXPECT_EQ(looped.particleCount(), 23 + 23 + 13);
}

TEST_F(Particles, SimulatingSkipsAheadAndPausesUntilPlayed) {
    ParticleSystem& stars = system("emissionRate='4' startLifetime='100' duration='50' looping='false'");
    stars.simulate(30);
    // The second after `simulate` adds nothing: 30 s at 4 a second make 120, and the count grows
    // again once `play` is called.
    runSeconds(1);
    EXPECT_NEAR(stars.particleCount(), 120, 1);
    stars.play();
    runSeconds(1);
    EXPECT_NEAR(stars.particleCount(), 124, 1);
}

TEST_F(Particles, OnlyLocalParticlesFollowTheirObject) {
    for (const auto& [space, x] : {std::pair{"World", 0.f}, {"Local", 100.f}}) {
        ParticleSystem& puff = system(fmt::format("space='{}'", space));
        // The particle is born at the origin before the object moves, so a world-space one stays
        // at 0 and a local one is carried to 100.
        puff.emit(1);
        puff.object().setPosition(Vec2(100, 0));
        runFrames(1);
        EXPECT_NEAR(puff.worldBounds().center().x, x, 0.01f);
    }
}

TEST_F(Particles, AShellBurstsWhereItDiesAndAFinishedEffectGoes) {
    const Ref<SceneObject> firework = spawn(R"(
        <object>
          <ParticleSystem looping="false" duration="2" destroyWhenDone="true" startSpeed="10" emitOnDeath="Stars"
                          emitOnDeathCount="12"><burst count="1"/></ParticleSystem>
          <object name="Stars"><ParticleSystem/></object>
        </object>)");
    // Rising at speed 10, the shell dies after about a second near y 10, and its twelve stars
    // appear there and not at their own object's place.
    runSeconds(1.2f);
    const auto& stars = named("Stars").get<ParticleSystem>();
    EXPECT_EQ(stars.particleCount(), 12);
    EXPECT_NEAR(stars.worldBounds().center().y, 10, 0.3f);
    // At 2.2 s the duration of 2 s is over, and the whole firework is destroyed.
    runSeconds(1);
    EXPECT_FALSE(firework);
}

}  // namespace
}  // namespace tq

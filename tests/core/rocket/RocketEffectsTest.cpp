/*
 * Checks what the rocket shows rather than how it flies: dust, wind, engine glow and the moving
 * parts of its skins. Most tests load the ground, place the rocket high up or still, hold a pair
 * of engine keys for a set time and then read the effect's state. The keys stay as last fed, so
 * consecutive calls of the firing helper form one continuous flight.
 */
#include "RocketTest.h"
#include "objects/screen/SpriteLightColorCycler.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"

namespace tq {
namespace {

class RocketEffectsTest : public RocketTest {
protected:
    static ParticleSystem& particles(std::string_view name) {
        return Ref(rocket().object().findDescendant(name))->get<ParticleSystem>();
    }

    // The skin is set before the ground loads, because the load builds the rocket that wears it.
    static void floatIn(RocketSkin skin) {
        game().global.rocketSkin = skin;
        loadGround();
        launch({0, 150});
    }

    void fire(bool left, bool right, double duration) {
        setEngines(left, right);
        runSeconds(duration);
    }
};

TEST_F(RocketEffectsTest, EachJetRaisesDustOnTheGroundWhileItFires) {
    loadGround();
    // Without thrust the engines burn but the rocket stays down, so the dust has ground under it
    // throughout.
    rocket().thrustPower = 0;
    fire(true, true, 2);
    EXPECT_NEAR(particles("LeftDust").object().position().y, 0, 0.01);
    // Dust outlives its engine briefly: still playing 0.06 s after the left key is released, gone
    // by 0.16 s.
    fire(false, true, 0.06);
    EXPECT_TRUE(particles("LeftDust").isPlaying());
    runSeconds(0.1);
    EXPECT_FALSE(particles("LeftDust").isPlaying());
    EXPECT_TRUE(particles("RightDust").isPlaying());
}

TEST_F(RocketEffectsTest, WindShowsAheadAndOnlyAtSpeed) {
    const auto blowing = [] {
        std::string sides;
        for (const auto& wind : rocket().windParticles)
            sides += wind->isPlaying() ? wind->object().name : "";
        return sides;
    };
    floatIn(RocketSkin::UsualSkin);
    runSeconds(0.5);
    EXPECT_EQ(blowing(), "");
    runSeconds(1);
    EXPECT_EQ(blowing(), "Wind3");
}

TEST_F(RocketEffectsTest, EnginesLightUpTheDark) {
    game().SetBackground(Background::ExperimentalLightBackground, false, false);
    floatIn(RocketSkin::UsualSkin);
    const SpriteLightColorCycler& glow = *rocket().EngineSpriteLight;
    fire(true, true, 0.3);
    EXPECT_FLOAT_EQ(glow.offset, 0.7f);
    fire(true, false, 0.3);
    EXPECT_FLOAT_EQ(glow.offset, 0.5f);
    fire(false, false, 0.3);
    EXPECT_EQ(glow.offset + glow.amplitude, 0);
}

TEST_F(RocketEffectsTest, SkinsAnswerTheEngines) {
    floatIn(RocketSkin::SteamSkin);
    // Signed angle from zero, so a needle at 265 degrees reads as -95.
    const auto needle = [] { return deltaAngle(0, named("Needle").localAngle()); };
    fire(false, false, 0.2);
    // The idle maximum is later compared with the firing minimum, so the two speed ranges may not
    // overlap.
    const float idleFire = particles("Fire").startSpeed.max;
    EXPECT_NEAR(needle(), 105, 4);
    fire(true, true, 1.5);
    EXPECT_NEAR(needle(), -95, 22);
    EXPECT_GT(particles("Fire").startSpeed.min, idleFire);

    floatIn(RocketSkin::AngelSkin);
    fire(true, false, 0.1);
    EXPECT_EQ(named("LeftWing").get<Animator>().speed, 0.3f);
    floatIn(RocketSkin::TelekineticSkin);
    fire(true, true, 0.1);
    EXPECT_EQ(rocket().TelekineticAnimation->speed, 3);
}

TEST_F(RocketEffectsTest, EverySkinFiresInPlaceInTheWorkshop) {
    play("click WorkshopButton\nwait 1");
    for (int skin = 0; skin <= int(RocketSkin::SteamSkin); ++skin) {
        game().RecreateRocket(RocketSkin(skin));
        game().SetRocketForWorkshopScreen();
        runSeconds(2);
        const Vec2 standing = rocket().RocketBody->position2D();
        runSeconds(2);
        EXPECT_EQ(rocket().firingEngineCount(), 2) << skin;
        EXPECT_TRUE(isIntact()) << skin;
        EXPECT_LT(glm::distance(rocket().RocketBody->position2D(), standing), 0.02f) << skin;
    }
}

}  // namespace
}  // namespace tq

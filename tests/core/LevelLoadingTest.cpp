/*
 * Checks what loading a level changes: the level that follows a win, the background, the landing
 * site and the hints. The fixture puts the same plain ground into every built-in level, so what
 * differs between two levels comes from the game's own tables and not from the ground. Most tests
 * load several levels in a row, to show that nothing of an earlier one is left behind.
 */
#include "core/ControllerTest.h"
#include "menus/panels/HintScript.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "support/ExpectedError.h"

namespace tq {
namespace {

class LevelLoading : public ControllerTest {
protected:
    LevelLoading() { startOnPlainLevels(); }

    static std::vector<HintScript*> hints() { return game().UICanvasWorldSpace->findAllInChildren<HintScript>(); }
};

TEST_F(LevelLoading, APressAfterAWinLeadsThroughTheTableIntoTheNextChapter) {
    // The order of play is the table's and not that of the numbers: 01-15 closes the first
    // chapter, after 01-16 and 01-17. The very last level, 04-08, leads to itself.
    const std::pair<const char*, const char*> steps[] = {{"01-16", "01-17"}, {"04-08", "04-08"}, {"01-15", "02-01"}};
    for (const auto& [won, next] : steps) {
        fly(won);
        // Set by hand, which spares the test a real landing.
        game().isLevelWon = true;
        EXPECT_THAT(play("key X tap\nstate"), testing::HasSubstr(fmt::format("level={}", next)));
    }
    EXPECT_EQ(game().activeBackground, Background::Mars);
    EXPECT_EQ(Toast::currentText(), fmt::format("Chapter 2 Level 1 – “{}”", L::RaceWithTime));
    // Several loads later there is still a single rocket, counting inactive ones.
    EXPECT_EQ(scene().findAll<RocketScript>(Include::Inactive).size(), 1U);
    EXPECT_FALSE(game().LoadNextLevel(100, 1));
}

TEST_F(LevelLoading, AnUnknownOrMissingLevelChangesNothing) {
    const Ref<SceneObject> backdrop = game().loadedLevel;
    EXPECT_FALSE(game().LoadLevel(1, 20, true, false));

    const ExpectedError logged("levels/nowhere is missing");
    game().levelPacksList[1].levelsList[0].prefabLevel = Template("levels/nowhere");
    EXPECT_FALSE(game().LoadLevel(2, 1, true, false));
    // The missing prefab has to be noticed before the old level is given up.
    EXPECT_EQ(game().loadedLevel, backdrop);
    EXPECT_EQ(game().CurrentScreen(), ScreenType::MainMenuScreen);
}

TEST_F(LevelLoading, TheSharedLandingSiteReplacesTheLevelsOwnExceptInTheLastChapter) {
    fly("01-02");
    EXPECT_EQ(game().LandingSite->position2D(), Vec2(40, -3.4f));
    EXPECT_EQ(game().LandingSite->get<BoxCollider>().size(), Vec2(12, 0.66f));
    EXPECT_EQ(game().LandingSite->get<BoxCollider>().offset(), Vec2(1, 0.17f));
    EXPECT_EQ(game().LandingSite->get<ParticleSystem>().emissionRate.max, 7);
    EXPECT_TRUE(game().LandingSite->isInside(*game().loadedLevel));

    fly("04-01");
    // The last chapter keeps the site of the plain ground, whose box is 3 high in place of 0.66.
    EXPECT_EQ(game().LandingSite->get<BoxCollider>().size(), Vec2(12, 3));
}

TEST_F(LevelLoading, HintsBelongToOneLoadAndGoWithTheirZones) {
    fly("01-06");
    ASSERT_EQ(hints().size(), 1U);
    EXPECT_EQ(hints()[0]->type, HintScript::Type::Bad);

    // Loaded twice on purpose: the count below would be 4 if a reload kept the old hints, and more
    // with the one from 01-06.
    fly("01-05");
    fly("01-05");
    EXPECT_EQ(hints().size(), 2U);
    EXPECT_TRUE(game().CompassText);

    // Moves the rocket straight into the second zone; the short run gives the trigger time to fire
    // and take its hint along.
    game().rocket->object().setPosition(named("SecondGood").position2D());
    runSeconds(0.2);
    ASSERT_EQ(hints().size(), 1U);
    EXPECT_EQ(hints()[0]->arrowPosition, HintScript::ArrowPosition::Left);
}

}  // namespace
}  // namespace tq

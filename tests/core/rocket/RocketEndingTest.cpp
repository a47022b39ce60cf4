/*
 * Drives the rocket to the end of a level, by wreck or by landing, and checks what the game does
 * next: counters, toasts, messages, timer, debris and unlocked skins. Most tests load a fresh
 * ground, place the rocket just short of the event, run until it is won or exploded, and then read
 * the global state. That state carries over between the passes of one test, so the order of the
 * cases matters.
 */
#include "RocketTest.h"
#include "core/L.h"
#include "core/hud/Toast.h"
#include "platform/physics/Collider.h"

namespace tq {
namespace {

using RocketEndingTest = RocketTest;
using testing::HasSubstr;

TEST_F(RocketEndingTest, EachWayToCrashCountsOnceAndTheNextKeyRestarts) {
    // One way to crash: the starting pose and velocity, the toast it must bring (empty for none)
    // and whether the rocket must break into pieces.
    struct Way {
        std::string name;
        Vec2 position;
        Vec2 velocity;
        float tilt;
        std::string toast;
        bool shatters = true;
    };
    // The last way starts 0.5 above this height, falling at 70, so any step of 1/140 s or longer
    // carries it through the clouds at once. The expected toast shows which of the two reasons
    // wins.
    const float clouds = game().cloudsBottomInitialPos.y;
    const std::vector<Way> ways{
        {"on its nose", {0, 2.5f}, {}, 180, ""},
        {"on its engine block", {0, sittingHeight + 0.1f}, {0, -9}, 0, ""},
        {"too fast", {0, 300}, {0, -59}, 0, L::tooHighSpeed},
        {"too far", {0, 400}, {0, 20}, 0, L::rocketWentTooFar},
        {"through the clouds", {-50, -50}, {0, -20}, 0, L::rocketWentTooFar, false},
        {"too fast and through the clouds in one step", {-50, clouds - 0.5f}, {0, -70}, 0, L::rocketWentTooFar},
    };
    int crashes = 0;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        loadGround();
        // Clears the toast of the previous pass; otherwise the ways that expect an empty text
        // would read the old one.
        Toast::Hide(false);
        launch(way.position, way.velocity, way.tilt);
        ASSERT_TRUE(runUntilEnd(1));
        // Half a second more of wreckage gives a second count the time to appear. The counter is
        // never reset here, so it must grow by exactly one per way.
        runSeconds(0.5);
        EXPECT_EQ(game().global.failedCountLevels["01-01"], ++crashes);
        EXPECT_EQ(Toast::currentText(), way.toast);
        EXPECT_TRUE(MessageText::IsActive());
        EXPECT_EQ(game().Timer->mode, TimerScript::Mode::Stopped);
        EXPECT_EQ(!rocket().brokenPiecesMR.empty(), way.shatters);

        driver->tap(Key::Space);
        runFrames(2);
        EXPECT_TRUE(isIntact());
        EXPECT_FALSE(scene().findObject("RocketExplosion"));
        // The next pass must not begin while the blocky timer of this restart is still there.
        driver->runUntil([] { return !game().blockyTimer; });
    }
}

TEST_F(RocketEndingTest, EnemiesAndDestroyZonesWreckItEvenWhereATouchWouldNot) {
    // With a mass of 0.01 and no gravity the enemy hovers and has hardly any weight behind its
    // touch, so the wreck can't be put down to a hard impact.
    const auto enemyAt = [](std::string_view position) {
        return fmt::format(
            R"(<object position="{}"><RigidBody mass="0.01" gravityScale="0"/><CircleCollider radius="0.1"/>
                              <EnemyRocketScript/></object>)",
            position);
    };
    const std::string zone = R"(<object position="0 90"><BoxCollider isTrigger="true"/><TriggerScript/>
                                <DestroyOnTriggerScript triggerList="." DestroyRocket="true"/></object>)";
    for (const std::string& danger : {enemyAt("0 96"), enemyAt("0.85 99"), zone}) {
        loadGround(danger);
        launch({0, 100});
        EXPECT_TRUE(runUntilEnd(1.5)) << danger;
    }
}

TEST_F(RocketEndingTest, ALooseLegMayTouchTheBodyOnce) {
    loadGround();
    launch({0, 200});
    // Puts the leg 1.5 to the left of the body and sends it right at 4 relative to the hull. In
    // 0.3 s it would cover 1.2, enough to close the gap between their edges. Adding the hull's
    // velocity matters because the rocket is falling meanwhile.
    const auto throwLegAtBody = [&] {
        SceneObject& leg = rocket().leftLegCollider->object();
        leg.setPosition(rocket().RocketBody->position2D() + Vec2(-1.5f, 0));
        leg.setAngle(0);
        leg.get<RigidBody>().velocity = hull().velocity + Vec2(4, 0);
        runSeconds(0.3);
    };
    rocket().setLegsDeployed(true);
    runSeconds(1);
    // A joint that bears no force breaks under the first load, which sets the leg loose. The legs
    // have to be out beforehand.
    rocket().LeftLegHingeJoint->breakForce = 0;
    runSeconds(0.1);
    throwLegAtBody();
    EXPECT_FALSE(rocket().isRocketExploded);
    throwLegAtBody();
    EXPECT_TRUE(rocket().isRocketExploded);
}

TEST_F(RocketEndingTest, EverySkinBurstsIntoPiecesThatStayInSightAndComeToRest) {
    for (int skin = 0; skin < 6; ++skin) {
        game().global.rocketSkin = static_cast<RocketSkin>(skin);
        loadGround();
        // Tilted as well, whose pieces must still fly out from the blast.
        launch({20, 8}, {}, float(skin * 60));
        runFrames(2);
        const Vec2 blast = rocket().RocketBody->position2D();
        rocket().ReplaceRocketBodyWithPieces();
        runFrames(3);
        // These pointers are used until the end of the pass, so the pieces must live through all
        // the runs below.
        const std::vector<RigidBody*> pieces = rocket().RocketBody->findAllInChildren<RigidBody>();
        EXPECT_GE(pieces.size(), 6U);
        for (const RigidBody* piece : pieces) {
            // Only tagged pieces must fly outwards. A positive dot product means that the velocity
            // points away from the blast centre, whatever the speed.
            if (piece->object().tag == "rocketPiece") {
                EXPECT_GT(glm::dot(piece->velocity, piece->worldCenterOfMass() - blast), 0) << skin;
            }
        }
        runSeconds(0.6);
        for (const RigidBody* piece : pieces)
            EXPECT_LT(glm::distance(piece->worldCenterOfMass(), Vec2(20, 8)), 20) << skin;
        runSeconds(6);
        // At rest means a centre of mass between 0 and 2 above the ground.
        for (const RigidBody* piece : pieces)
            EXPECT_NEAR(piece->worldCenterOfMass().y, 1, 1) << skin << " " << piece->object().name;
    }
}

// Staying in the zone for 1.3 s fills the bar to about 0.85. After a short hop, another 1.3 s must
// not win, although both stays together would be more than enough; the win then has to come within
// 0.4 s.
TEST_F(RocketEndingTest, LeavingTheZoneRestartsTheTimerAndStayingWins) {
    touchDown({0, 1.5f});
    runSeconds(1.3);
    EXPECT_TRUE(rocket().ProgressBar->activeSelf());
    EXPECT_NEAR(rocket().ProgressFillBar->localScale().x, 0.85, 0.05);
    // The zone's trigger reaches 0.17 + 0.33 = 0.5 above the ground, so feet raised by 1.5 are
    // clear of it.
    launch({40, standingHeight + 1.5f});
    runFrames(3);
    EXPECT_FALSE(rocket().ProgressBar->activeSelf());
    launch({40, standingHeight});
    runSeconds(1.3);
    EXPECT_FALSE(game().isLevelWon);

    ASSERT_TRUE(runUntilEnd(0.4));
    EXPECT_EQ(Toast::currentText(), L::succesfulLanding);
    // The clock runs from the loading of the ground: 2 s inside touchDown, twice 1.3 s of
    // standing, a few frames of hopping and the last moments up to the win.
    EXPECT_NEAR(game().getBestLevelTime(1, 1), 4.9, 0.1);
    EXPECT_TRUE(MessageText::IsActive());
    EXPECT_FALSE(rocket().ProgressBar->activeSelf());
    EXPECT_TRUE(scene().findObject("GoldFireworks"));
}

TEST_F(RocketEndingTest, TheEndOfAChapterIsAnnouncedAndOnlyTheLastOffersNoNextLevel) {
    // Wins the last level of a chapter, checks the announcement and returns whether the toast also
    // carries the hint about the cosmic skin.
    const auto winLastLevelOf = [&](const LevelPack& chapter, const std::string& announced) {
        touchDown({0, 1.5f});
        // Set after touchDown, which loads the ground and thereby puts both ids back to 1.
        game().currentLevelPackId = chapter.id;
        game().currentLevelId = chapter.levelsList.back().id;
        runUntilEnd();
        // A line of its own, as the language begins it.
        EXPECT_THAT(Toast::currentText(), HasSubstr("\n" + announced)) << Toast::currentText();
        return Toast::currentText().find(GameController::FirstLetterToUpper(L::cosmicSkinUnlockedHint)) !=
               std::string::npos;
    };
    EXPECT_TRUE(winLastLevelOf(game().levelPacksList.front(), "Chapter 1 complete!"));
    EXPECT_TRUE(MessageText::IsActive());
    L::init(Language::ESspain);
    EXPECT_FALSE(winLastLevelOf(game().levelPacksList.back(), "¡Capítulo 4 completado!"));
    EXPECT_FALSE(MessageText::IsActive());
}

TEST_F(RocketEndingTest, OnlyAPhoneAsksForARatingAndOnlyAfterOneLevel) {
    // Does not reset showedRateDialog, so a call that raises it would show through in the later
    // ones. The case that expects the dialog therefore stands last.
    const auto asksAfterWinning = [&](bool isDesktop, int levelId) {
        game().global.bestTimesLevels.clear();
        game().IsPC = isDesktop;
        touchDown({0, 1.5f});
        game().currentLevelId = levelId;
        runUntilEnd();
        return game().global.showedRateDialog;
    };
    EXPECT_FALSE(asksAfterWinning(true, 19));
    EXPECT_FALSE(asksAfterWinning(false, 2));
    EXPECT_TRUE(asksAfterWinning(false, 19));
}

TEST_F(RocketEndingTest, SkinsAreEarnedByLevelsOnADesktopAndByTheFirstChapterOnAPhone) {
    using enum RocketSkin;
    // Lists the skins whose requirements are met, in the order written here, which the expected
    // vectors must follow.
    const auto available = [] {
        std::vector skins{UsualSkin, CosmicSkin, TelekineticSkin, RainbowSkin, AngelSkin, SteamSkin};
        std::erase_if(skins, std::not_fn(RocketScript::RequirementsForRocketSkinAreMet));
        return skins;
    };
    const std::vector<Level>& levels = game().levelPacksList.front().levelsList;
    for (int i = 0; i < 10; ++i) {
        const std::string key = GameController::getResourceLabyrinthLevelName(1, levels.at(i).id);
        // Both tables get the same ten records, so the differences below come from the platform
        // and not from the mode.
        game().global.bestTimesLevels[key] = game().global.bestTimesLevelsHardcore[key] = 9;
    }
    EXPECT_EQ(available(), (std::vector{UsualSkin, CosmicSkin, TelekineticSkin}));

    game().IsPC = false;
    EXPECT_EQ(available(), (std::vector{UsualSkin, TelekineticSkin, RainbowSkin, AngelSkin, SteamSkin}));
    game().global.bestTimesLevels[GameController::getResourceLabyrinthLevelName(1, levels.back().id)] = 9;
    EXPECT_EQ(available().size(), 6U);
    // Valid skins are numbered 0 to 5; the first value past them must throw rather than count as
    // locked.
    EXPECT_THROW(RocketScript::RequirementsForRocketSkinAreMet(static_cast<RocketSkin>(6)), Error);
}

}  // namespace
}  // namespace tq

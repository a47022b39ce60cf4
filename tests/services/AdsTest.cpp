/*
 * Tests consent to personalized ads, the interstitial and the banner against a provider that
 * records each order placed with it. The tests start the game, answer or skip the consent
 * question, move real time forward, and crash the rocket to see whether an ad comes up. What the
 * game asked for is read from the recorded orders, what happened from the analytics, and an open
 * overlay stands for a shown ad.
 */
#include "core/rocket/RocketScript.h"
#include "platform/sdk/ads/Ad.h"
#include "platform/system/Host.h"
#include "platform/ui/graphics/Picture.h"
#include "playtest/caves/EditorLevels.h"
#include "services/ServicesTest.h"
#include "services/ads/GMA.h"

namespace tq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class AdsTest : public ServicesTest {
protected:
    static const std::vector<AdProvider::Order>& orders() { return service<AdProvider>().orders; }

    void startOnANewPhone() {
        // The running game has to end before its files are removed, so that the next start finds
        // none and asks the question again.
        driver.reset();
        for (const char* file : {"filess.ser", "filessb.ser"})
            std::filesystem::remove(folder.path() / file);
        options.mobile = true;
        start();
    }

    /// Real time goes by in one stalled frame.
    static void waitUntil(double realTime) { Engine::current().runFrame(realTime - Time::realTime()); }

    static void openGeneratedLevel() {
        // A fixed seed gives the same cave on each run.
        CaveOptions{.seed = "ads"}.apply();
        ASSERT_TRUE(openEditorLevel(ScreenType::EditorGeneratorPlayScreen, EditorLevelMode::GenerateProceduralLevel));
    }

    // Blows up the rocket in the current level. The frames before it let the level begin, and the
    // frames after it give the ad time to open; the result is whether an overlay is up.
    bool crashShowsAd() {
        runFrames(2);
        game().rocket->ReplaceRocketBodyWithPieces();
        runFrames(3);
        return overlayIsUp();
    }
};

TEST_F(AdsTest, ThePhoneAsksOnceAndOnlyAnAnswerLeavesTheQuestion) {
    for (const Device each : allDevices) {
        SCOPED_TRACE(enumName(device = each));
        startOnANewPhone();
        // Neither Escape nor the gamepad's East button may leave the question, since that would
        // start the game without an answer.
        play("wait 0.5\nkey Escape tap\ngamepad East tap");
        ASSERT_EQ(screen(), ScreenType::ConsentPersonalizedAdsScreen);

        // The mouse pass refuses and the other devices agree, so both answers get tested.
        const bool consents = device != Device::Mouse;
        press(consents ? "YesButton" : "NoButton");
        EXPECT_EQ(screen(), ScreenType::MainMenuScreen);
        // A second start must go straight to the menu, and its first order must carry the answer
        // given before the restart.
        start();
        EXPECT_EQ(screen(), ScreenType::MainMenuScreen);

        const AdProvider::Order& order = orders().at(0);
        // The npa extra asks for ads that are not personalized, so it is present exactly when
        // consent was refused.
        EXPECT_EQ(order.request.extras.contains("npa"), !consents);
        EXPECT_EQ(order.mediation.firstHasConsent, consents);
        EXPECT_EQ(order.mediation.secondConsent, consents ? "1" : "0");
    }
    EXPECT_THAT(analytics(), HasSubstr(R"({"event":"ConsentConfirmForPersonalizedAds False","time")"));

    press("SettingsButton");
    EXPECT_TRUE(control("PersonalizedAdsButton").chosen);
    press("PersonalizedAdsButton");
    // The changed setting has to take effect with the next load, without a restart.
    game().gma->LoadUsualInterstitial();
    EXPECT_THAT(orders().back().request.extras, ElementsAre(Pair("npa", "1")));
}

TEST_F(AdsTest, TheQuestionAndTheAdFitInEveryLanguage) {
    for (const char* language : {"en", "ru", "fr", "de", "ja", "zh", "es"}) {
        // The language is captured by value, as the lambda stays in the options after this pass of
        // the loop has ended.
        options.prepare = [language] { host().language = language; };
        startOnANewPhone();
        runSeconds(0.5);
        expectSoundLayout(language);
        ASSERT_TRUE(game().gma->ShowUsualInterstitial());
        runFrames(1);
        expectSoundLayout(language);
    }
}

TEST_F(AdsTest, TheInterstitialKeepsItsDelayAndComesOnlyAfterEditorLevels) {
    startAt(true);
    // Three conditions are told apart here: at 89 s an editor level is still too early, at 91 s a
    // campaign level shows nothing, and an editor level at about the same time does show the ad.
    waitUntil(89);
    openGeneratedLevel();
    EXPECT_FALSE(crashShowsAd());

    waitUntil(91);
    play("level 01-01");
    EXPECT_FALSE(crashShowsAd());
    openGeneratedLevel();
    ASSERT_TRUE(crashShowsAd());
    const double shownAt = Time::realTime();

    // The presses close the ad, but none may reach the game behind it: the rocket must still lie
    // in pieces on the same screen.
    play("touch 0 tap 640 360\nkey A tap\nkey Escape tap\nwait 0.1");
    EXPECT_FALSE(overlayIsUp());
    EXPECT_TRUE(game().rocket->isRocketExploded) << "no press restarted the level";
    EXPECT_EQ(screen(), ScreenType::EditorGeneratorPlayScreen);
    // One order was there from the start and the second was placed after that ad was used, so
    // another is ready for later.
    EXPECT_EQ(orders().size(), 2U);

    // The delay runs from the moment the ad was shown, not from its closing: 299 s later is too
    // early, 300 s later is enough.
    waitUntil(shownAt + 299);
    openGeneratedLevel();
    EXPECT_FALSE(crashShowsAd());
    waitUntil(shownAt + 300);
    openGeneratedLevel();
    ASSERT_TRUE(crashShowsAd());
    press("CloseButton");
    EXPECT_FALSE(overlayIsUp());
    EXPECT_TRUE(game().rocket->isRocketExploded);
}

TEST_F(AdsTest, AFailedLoadIsRepeatedOnlyByTheNextAttemptToShow) {
    startAt(false);
    EXPECT_THAT(analytics(), HasSubstr(R"("event":"Interstitial","parameter":"FailedLoading","value":"no fill")"));
    EXPECT_EQ(orders().size(), 1U);

    const std::filesystem::path picture = folder.path() / "ad.png";
    service<AdProvider>().picture = picture;
    // Each attempt finds nothing loaded, returns false and starts a new load. The first load gets
    // bytes that are no picture and fails, the second gets a real one, so the third attempt below
    // can show it. With the order from the start that makes 1 + 2 = 3 orders.
    for (const std::string& bytes : {std::string("no picture"), encodePng(Bitmap({3, 2}))}) {
        files::write(picture, bytes);
        EXPECT_FALSE(game().gma->ShowUsualInterstitial());
        awaitAnswers();
    }
    EXPECT_EQ(orders().size(), 3U);
    EXPECT_TRUE(game().gma->ShowUsualInterstitial());
    EXPECT_EQ(scene().find<Picture>()->texture->size(), IVec2(3, 2));
}

TEST_F(AdsTest, EventsMayComeWhileTheGameAsksForMoreOrEnds) {
    startAt(false);
    Worker::keepInStep(false);
    game().isDebug = true;
    files::write(folder.path() / "ad.png", encodePng(Bitmap({3, 2})));
    service<AdProvider>().picture = folder.path() / "ad.png";
    // An attempt that shows nothing is not counted, but a frame still runs after it, so the loop
    // goes on until 20 ads have been shown and closed.
    for (int shown = 0; shown < 20; runFrames(1)) {
        if (game().gma->ShowUsualInterstitial()) {
            scene().find<Overlay>()->close();
            ++shown;
        }
    }
    EXPECT_THAT(takeToast(), HasSubstr("HandleUsualInterstitialOpened"));
    // This load is left unanswered on purpose, so that its events may arrive while the game is
    // ending.
    game().gma->LoadUsualInterstitial();
}

TEST_F(AdsTest, TheBannerLoadsHiddenAndHidesWhenClosed) {
    startAt(true);
    // Loading alone must not put the banner on the screen; it appears once it is made visible.
    game().gma->LoadBanner();
    awaitAnswers();
    EXPECT_FALSE(scene().findObject("Banner"));
    game().gma->SetBannerVisibility(true);
    play("click Banner/CloseButton\nwait 0.1");
    EXPECT_FALSE(scene().findObject("Banner"));
}

}  // namespace
}  // namespace tq

/*
 * Tests the copy of the progress in the cloud with installations that have their own data folders
 * but share one store file. A test plays on one installation, saves, and then plays on the other
 * or writes to the store directly, as another device would. Soft saves and conflicts are expected
 * to keep the greater progress, and a hard save to replace it. Since answers come later, each step
 * waits for them before it reads the store or the toast.
 */
#include "core/config/GameConfig.h"
#include "core/levels/LevelCompletionUtility.h"
#include "platform/sdk/games/ProfileStore.h"
#include "platform/system/Display.h"
#include "services/ServicesTest.h"
#include "services/games/GPG.h"
#include "support/ExpectedError.h"

namespace tq {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// Two installations with one store, of which one runs at a time.
class CloudCopy : public ServicesTest {
protected:
    void playOn(std::string_view installation) {
        // The old game must be gone before the folder changes, since one installation runs at a
        // time. A second call with the same name restarts that installation with the files it
        // left.
        driver.reset();
        options.dataDir = folder.path() / installation;
        std::filesystem::create_directories(options.dataDir);
        // Both installations are pointed at the same store while their local files stay apart.
        options.prepare = [this] { GameConfig::set("gameServicesStore", storeFile); };
        driver.emplace(options);
        awaitAnswers();
        if (!GPG::isSigned())
            GPG::SignIn();
        runSeconds(0.5);
        // Discards the toast of signing in, so that the next one a test takes belongs to the
        // test's own action.
        takeToast();
    }

    void saveWith(int levels) {
        // Changes the running game's record first and then saves it, so the call also resets the
        // local progress to the given number of levels.
        setProgress(levels);
        Global::Save(record(), true, true);
        awaitAnswers();
    }

    void loadThroughTheSettings() {
        if (screen() != ScreenType::SettingsScreen)
            press("SettingsButton");
        press("LoadCloudSaveButton");
        press("LoadButton");
    }

    static int progressOf(const Global& global) {
        return LevelCompletionUtility::GetOverallNumberOfLevelsCompletedNormalAndHardcore(global);
    }

    // Sets the progress of the running game as a side effect, so a caller that still needs the old
    // progress has to read it before.
    static std::string textWith(int levels) {
        setProgress(levels);
        return Global::ParseGlobalToString(record()).value();
    }

    // A new store object for each call reads what the file holds now, including what the game has
    // written in the meantime.
    ProfileStore store() const { return {storeFile, std::chrono::seconds(10)}; }
    std::string cloudText() const { return store().read(name); }
    int cloudProgress() const { return progressOf(Global::ParseSaveString(cloudText(), false).value()); }
    // Commits on top of the game as it has just been opened, so the text replaces the current one
    // without a conflict.
    void putInCloud(std::string_view text) const { store().commit(store().open(name).game, text, {}); }

    const std::string name{GPG::savedGameName};
    const std::filesystem::path storeFile = folder.path() / "store.sqlite";
};

TEST_F(CloudCopy, CarriesProgressOverAndOnlyAHardSaveTakesAnyAway) {
    playOn("desk");
    record().language = Language::DE;
    record().antialiasing = 4;
    record().TotalTimePlayed = 3600;
    saveWith(12);
    const SavedGameDetails details = store().open(name).game.details;
    EXPECT_THAT(details.description, StartsWith("Level progress: 12 Saved: "));
    EXPECT_GE(details.playedTime.count(), 3600);

    playOn("laptop");
    // A soft save with 11 levels must not replace the 12 from the other installation.
    saveWith(11);
    EXPECT_EQ(cloudProgress(), 12);
    loadThroughTheSettings();
    EXPECT_EQ(progressOf(record()), 12);
    EXPECT_EQ(takeToast(), L::LoadedCloudSave);
    // The German heading shows that the language came along with the progress and was applied at
    // once.
    EXPECT_THAT(play("texts"), HasSubstr("SPIELDIENSTE"));
    EXPECT_EQ(display().antialiasing, 4);
    // Loading changes the record in memory; the local files still hold the 11 levels saved before.
    EXPECT_EQ(progressOf(saved()), 11) << "the files wait for the next save";

    record().controlsInverse = true;
    // With 12 levels on both sides the newer save goes through, as the changed control setting in
    // the cloud shows.
    saveWith(12);
    EXPECT_TRUE(Global::ParseSaveString(cloudText(), false)->controlsInverse) << "a tie writes";

    // Going down from 12 to 2 needs the hard save: cancelling leaves 12 in the cloud, confirming
    // writes 2.
    setProgress(2);
    press("HardSaveButton");
    press("HardSaveCancelButton");
    EXPECT_EQ(cloudProgress(), 12);
    press("HardSaveButton");
    press("HardSaveConfirmButton");
    EXPECT_EQ(takeToast(), L::SavedToCloud);
    EXPECT_EQ(cloudProgress(), 2);

    press("AutoSaveButton");
    EXPECT_FALSE(saved().cloudAutosave);
    // With autosave off, even greater progress stays out of the cloud.
    saveWith(30);
    EXPECT_EQ(cloudProgress(), 2);
}

TEST_F(CloudCopy, ARaceBetweenTwoInstallationsEndsWithTheGreaterProgress) {
    // Each side is ahead once: 9 against 5, then 14 against 20. The second pair is above the 9
    // left by the first, so its soft save is not turned down for being behind.
    for (const auto& [own, other] : {std::pair(9, 5), std::pair(14, 20)}) {
        playOn("desk");
        // The other installation opens the saved game before this one saves, and commits after it.
        const SavedGame openedByOther = store().open(name).game;
        saveWith(own);
        // The commit builds on a state that the save has already replaced, and that is what makes
        // the store record a conflict.
        store().commit(openedByOther, textWith(other), {});
        ASSERT_TRUE(store().open(name).conflict);

        playOn("laptop");
        loadThroughTheSettings();
        EXPECT_EQ(progressOf(record()), std::max(own, other));
        EXPECT_FALSE(store().open(name).conflict);
    }
}

TEST_F(CloudCopy, ConflictsKeepTheBaseUnlessTheOtherSideIsKnownToBeBetter) {
    playOn("desk");
    // The first text is taken before the control setting changes. Both have 3 levels but differ as
    // text, so the first case is a tie in which it can be seen which side was kept.
    const std::string three = textWith(3);
    record().controlsInverse = true;
    const std::string otherThree = textWith(3);
    const ExpectedError unreadable("Error in load settings");
    const std::array<std::string, 3> cases[] = {{three, otherThree, three},
                                                {"", three, three},
                                                {three, "", three},
                                                {three, "noise", three},
                                                {"noise", three, "noise"}};
    // Noise on the other side loses to a readable base. As the base it stays, although the other
    // side is readable, because its progress cannot be compared.
    for (const auto& [base, unmerged, kept] : cases) {
        store().remove(name);
        store().commit({name}, base, {});
        // Both commits start from a bare name instead of an opened game, so the second does not
        // build on the first and conflicts with it.
        store().commit({name}, unmerged, {});
        // Reading is what settles the conflict; the callback ignores the result because the test
        // looks at the store afterwards.
        GPG::ReadSavedGame(name, [](RequestStatus, const SavedGame&) {});
        awaitAnswers();
        EXPECT_EQ(cloudText(), kept);
    }
}

TEST_F(CloudCopy, ACopyThatCannotBeReadIsNeitherLoadedNorSoftlyOverwritten) {
    playOn("desk");
    const ExpectedError unreadable("Error in load settings");
    putInCloud("noise");
    // Progress that cannot be read may be greater than 5, so the soft save leaves the text alone.
    saveWith(5);
    EXPECT_EQ(cloudText(), "noise");
    loadThroughTheSettings();
    EXPECT_THAT(takeToast(), StartsWith(L::format(L::ErrorLoadingPlaceholder, "")));

    putInCloud("");
    loadThroughTheSettings();
    EXPECT_EQ(takeToast(), L::ErrorLoadingDataIsNullOrEmpty);
    // Neither of the failed loads may have touched the local progress.
    EXPECT_EQ(progressOf(record()), 5);

    press("LoadCloudSaveButton");
    press("DeleteButton");
    press("ConfirmButton");
    EXPECT_THAT(play("texts"), HasSubstr("There is no saved game."));
    EXPECT_TRUE(store().savedGames().empty());
}

TEST_F(CloudCopy, ABadStoreIsReportedAndCostsNoLocalProgress) {
    playOn("desk");
    std::string readOnly = files::read(storeFile);
    // SQLite treats a file with a write version above 2 as read-only, so it can still be opened
    // and read while saving fails.
    readOnly[18] = 3;  // The write version in SQLite's header.
    files::write(storeFile, readOnly);
    GPG::SaveGlobalToCloud(record(), true);
    awaitAnswers();
    EXPECT_EQ(takeToast(), L::format(L::ErrorSavingToCloudPlaceholder, "the service ran into a problem"));

    press("SettingsButton");
    press("LoadCloudSaveButton");
    // The whole file is overwritten while the load screen is open. It no longer starts with
    // SQLite's header, so reading fails as well.
    files::write(storeFile, std::string(4096, 'x'));
    press("LoadButton");
    EXPECT_EQ(takeToast(), L::format(L::ErrorLoadingPlaceholder, "the service ran into a problem"));
    press("AchievementsButton");
    EXPECT_THAT(play("texts"), HasSubstr("not available right now"));

    // Saves locally over the broken store. The restart fails to sign in but must still find the 7
    // levels in its own files.
    saveWith(7);
    playOn("desk");
    EXPECT_FALSE(GPG::isSigned());
    EXPECT_EQ(progressOf(record()), 7);
}

}  // namespace
}  // namespace tq

#pragma once

#include "core/settings/Options.h"

#include <fmt/core.h>

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

/// Every key of the files in assets/lang. One that is a C++ keyword has an underscore added here.
// clang-format off
#define TEXT_KEYS \
    bestTime, levelsCompleted, levelStr, levelPack, createdBy, easy, normal, hard, failedLoadSettings, tryAgain, \
    createNewSettingsStr, gameFolderInUse, settings, language, touchLeftScreenLeftThrust, touchRightScreenRightThrust, \
    touchLeftScreenLeftThrustPC, touchRightScreenRightThrustPC, landRocketHere, landRocketLandingPlatform, \
    touchScreenRestart, succesfulLanding, touchScreenNextLevel, tooHighSpeed, rocketWentTooFar, on, off, compass, \
    tapToProceed, chooseLevel, sound, music, hintTriggerGoodStr, hintTriggerBadStr, chapter, created, withHelpOf, \
    moreOurGames, menu, resume, restart, completeFirstChapter, couldntLoadLevel, completeEarlierLevels, \
    errorLoadingSettingsAppVersion, isCompletedFemaleFormRu, controls, usualControls, inverse, touch, leftVinF, \
    rightVinF, sideOfTheScreenToTurnOn, leftVinM, rightVinM, thrust, orLeftArrowKeyOrAKey, orRightArrowKeyOrDKey, \
    antialiasing, pause, bottom, top, left, right, pleaseRateThisGame, rate, cancel, onReplay, always, never, \
    brokenTimeRecord, timer, auto_, portrait, portraitUpsideDown, landscapeLeft, landscapeRight, orientation, \
    canIMonetizaVideos, winRTPortraitUpsDownToast, Tutorial, Bucket, Castle, SpaceShip, Binary, DormantDanger, \
    GoodVsEvil, Rockslide, Catapult, Frigate, Ladder, Cell, Crossfire, Vortex, Compactor, RaceWithTime, TimeBomb, \
    Cave, Shelf, Factory, MobiusLoop, Jaws, AncientTemple, ItsATrap, HiddenCellar, CrazyCubes, Elevator, EyeOfANeedle, \
    TortureRoom, HellCircle, workshop, rocketSkin, usual, cosmic, telekinetic, touchBothSidesTutorial, \
    hardcoreModeUnlocked, hardcoreMode, thrustMorePowerful, legsWeaker, separateTimeRecordsAndProgress, \
    toTurnTouchHardcoreButton, requirementsForCosmicSkin, freeFall, cosmicSkinUnlockedHint, arrow, distance, speed, \
    secondShort, completeAtLeast, levels, LampPost, IllusionOfChoice, NerveCell, GordianKnot, Minefield, Chase, Prism, \
    Lumen, SupermassiveBlackHole, Spiral, completeAtLeastLevels, touchLeftScreenRightThrust, \
    touchRightScreenLeftThrust, chapterXisCompleted, Credits, rainbow, resolution, Fracture, BoulderDash, \
    DemolitionSite, CannotShowAchievementsNotLoggedIn, GooglePlaySignInFailed, GooglePlaySignedIn, LoadedCloudSave, \
    SavedToCloud, ErrorSavingToCloudPlaceholder, ErrorLoadingDataIsNullOrEmpty, ErrorLoadingPlaceholder, SignIn, \
    SignOut, RequiredForAchievementsAndCloudSaves, CloudAutoSave, CloudAutoSaveHint, Achievements, LoadCloudSave, \
    OverwriteCloudSave, OverwriteCloudSaveHint, Sisyphus, Tower, StoneCrusher, ShuttleRun, Delta, Cannoneer, Bait, \
    Maze, steam, angel, lastFileNameNullOrEmpty, gifHasBeenSaved, export_, recording, paused, preProcessing, \
    waitingToBeginRecord, waitingToContinueRecord, lastExportedGif, recordTime, continous, nonContinous, \
    continuousHint, nonContinuousHint, nSpecifiedRecordTime, compressionQuality, framesPerSecond, \
    automaticallyExportGif, showRecordStatusInOverlayUI, recordMode, recordGif, recordGifButton, exportLocation, \
    resetSettingsToDefault, open, legDeployment, manual, autoAboveLandingSite, legDeploymentAutoHint, \
    legDeploymentManualHint, legDeploymentManualPCHint, legDeploymentAutoAboveLandingSiteHint, editorGenerator, \
    editorGeneratorHint, play, edit, clear, cameraScalePlayMode, saveLoad, saveLevel, loadLevel, autosave, editing, \
    fill, empty, brushDiameter, square, circle, autosaveHint, objects, move, remove, startPosition, landingPosition, \
    createEmptyLevel, generateProceduralLevel, generateRandomLevel, levelHorizontalSize, levelVerticalSize, \
    roomsHorizontally, roomsVertically, roomHorizontalSize, roomVerticalSize, roomSize, levelSize, max, \
    initialLevelFill, initialLevelFillHint, tileSize, tileSizeHint, seed, randomizeSeed, generateLevel, \
    modeAfterGeneratingLevel, cannotGenerateLevelUnnacteptableSize, copyAudioToClipboard, copiedToClipboard, \
    CannotShowLeaderboardsNotLoggedIn, Leaderboards, mapSizeIsInadequate, mapSizeIsTooLarge, \
    startOrLandingPositionsAreNotSet, failedLoadLevelDoesntExist, unknownLevelVersion, \
    exceptionWhileSavingLevelToFile, yes, areYouSure, gradationOfTheNumberOfRocketGenerators, rocketGenerator, \
    generationTime, initialProgress, randomize, overallRocketLimit, moveMode, force, red, blue, gray, black, \
    redRocketHint, blueRocketHint, grayRocketHint, blackRocketHint, moveForce, moveSpeed, rotationSpeed, \
    activationDistance, privacyPolicy, exportAsTextToClipboard, importFromTextInClipboard, errorLoadingLevel, \
    exportedLevelAsTextToClipboard, clipboardIsEmpty, pressAnyButtonToProceed, pressAnyButtonToLoadNextLevel, \
    pressAnyButtonToRestart, turnOnLeftThrust, turnOnRightThrust, leftThrustTurningHintPC, rightThrustTurningHintPC, \
    turnOnBothEngines, completeOverallLevelToUnlock, no, canWeUseYourData, thisAppMayServeAdsDescr, \
    youMayOptForNonPersAds, byPressingYesConfirmAds, youCanWithdrawConsentAnyTime, personalizedAds, graphics, \
    fullscreen, landscape, hardSaveConfirmQuestion, vSync, clone, uiSize, nameCanNotBeEmpty, nameIsNotValid, \
    nameIsAlreadyTaken, errorRenaming, loadedLevelsFromLevelPack, errorLoadingLevelPack, noLevelPackElement, add, \
    properties, errorDeletingLevel, levelBanner, levelBannerNamed, labelValue, asideForm, listItem, question, \
    withHint, topLeft, topRight, bottomLeft, bottomRight, autoPortrait, autoLandscape, chapterCompleted, debug, \
    theDevelopers, playersAndContributors, cloudSaveDescription, chapterTitle, thanksForFlying, \
    touchLeftScreenRightThrustPC, touchRightScreenLeftThrustPC, labelForm, hardcoreModeIsOn, hardcoreModeIsOff, \
    noObjectsSelected, objectsSelected, inSeconds, fastAntialiasing
// clang-format on

namespace pugi {
class xml_document;
}

/// The texts that the player reads, in the current language: `L::bestTime`. A copy made of one stays as it is when the
/// language changes.
namespace tq::L {

extern std::string TEXT_KEYS;

extern bool initialized;
extern std::string lang_initialized;  ///< The name of the language last read completely.
extern std::map<std::string, std::string, std::less<>> strings;

/// Whose plural rules the texts follow: "ru".
std::string_view pluralLanguage();

/// Reads a language and refreshes every text. A failure is logged and changes nothing.
bool init(Language lang);

/// The same, from the document of a language's file.
bool init(Language lang, const pugi::xml_document& document);

/// The text of a key, or a marker that says what is missing.
std::string str(std::string_view name);

/// Sets every text to `str` of its key.
void initStaticStrings();

/// The keys of the texts above, as the files spell them.
std::span<const std::string_view> keys();

/// Source text that declares and fills a variable for each key of the loaded file: an aid when keys are added.
std::string PrintAllStringNames();

/// Fills the placeholders "{0}", "{1}" of a text.
template <class... Args>
std::string format(const std::string& text, const Args&... args) {
    return fmt::format(fmt::runtime(text), args...);
}

/// "Label: value", set as the language sets it.
inline std::string labelled(std::string_view label, std::string_view value) {
    return format(labelValue, label, value);
}

/// "Text (aside)", the same way.
inline std::string parenthesized(std::string_view text, std::string_view aside) {
    return format(asideForm, text, aside);
}

/// Of one of the texts above, the variant whose words follow this count. A file may give a key variants by the plural
/// categories of its language, "completeAtLeastLevels.one" and "completeAtLeastLevels.few"; the text itself serves the
/// categories that have none, so a language whose words do not change needs none.
const std::string& forCount(const std::string& text, std::int64_t count);

/// Fills "{0}" with the count, and "{1}" on with the rest, in the variant for the count.
template <class... Args>
std::string formatCount(const std::string& text, std::int64_t count, const Args&... args) {
    return format(forCount(text, count), count, args...);
}

}  // namespace tq::L

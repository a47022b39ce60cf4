#pragma once

#include "core/Global.h"
#include "core/ScreenType.h"
#include "core/helpers/KeyPair.h"
#include "core/levels/Level.h"
#include "platform/scene/Component.h"

namespace tq {

class Animator;
class BlurOptimizedScript;
class Camera;
class CanvasScaler;
class GMA;
class Material;
class MessageText;
class ParticleSystem;
class PolygonMesh;
class ProceduralLevelSerializer;
class RocketScript;
class SunScript;
class Text;
class TimerScript;
class Toast;
class ToolCanvasScript;
class TQTitleMeshScript;
class VehicleControls;
class VoxelMap;

/// The one scene controller, on the main camera's object; `game()` reaches it. It is first in the main scene, so the
/// record, the texts and the level table are there for every other `awake`, and the menu backdrop, the rocket and the
/// sky for every other `start`. Each group of members below is defined in its own file in core/controller.
class GameController : public Component {
public:
    using Background = tq::Background;
    enum class CameraState { MovingToObject, FocusOnObject, MoveWASD };
    enum class TutorialStep {
        TouchLeftSide,
        TouchRightSide,
        CanTurnOnBothEngines,
        LandHereCameraClose,
        LandHereCameraUsual
    };
    enum class SetLevelEditorGeneratorMode {
        LoadLevel,
        CreateEmptyLevel,
        GenerateProceduralLevel,
        GenerateRandomLevel,
        ImportLevelFromTextInCLipboard
    };

    static inline Ref<GameController> instance;

    void fields(Fields& f) override;

    // Start-up

    bool IsPC = false;           ///< False in the phone variant.
    bool IsAmazonBuild = false;  ///< The build for the alternative store.
    bool isDebug = false;
    std::string debugVersion;
    Ref<Text> versionText;
    Ref<SceneObject> FPSCounter;

    Global global;
    bool globalLoaded = false;   ///< False while the failed-settings panel waits; nothing is saved then.
    bool hasGameFolder = false;  ///< False while another copy of the game has it; nothing is read or written then.
    std::string systemLanguage;  ///< An ISO 639 code.
    float PrevTimeChecked = 0;   ///< Game time up to which the time played has been counted.

    Ref<ToolCanvasScript> ToolCanvas;
    Ref<TQTitleMeshScript> tqTitleMeshScript;
    Ref<Toast> toast;
    Ref<MessageText> messageText;
    Ref<TimerScript> Timer;
    Ref<GMA> gma;

    /// The second half of start-up. It also brings texts and level names into the record's language.
    void doWhenSettingsFinallyLoaded();
    /// Takes the game's folder, if no other copy of the game has it, and tidies it; true once it is this one's.
    bool claimGameFolder();
    void setActiveSoundAndMusicAccordingToSettings();

    /// Falls back to the usual skin when the stored one is not earned. Does not save.
    void CheckRocketSkinAvailability();

    static Routine CallActionAfterDelayNumberOfFramesCoroutine(int delayFrames, std::function<void()> action);
    static std::string FirstLetterToUpper(std::string_view str);
    static std::string FirstLetterOfEachToUpper(std::string_view str);

    // Screens

    ScreenType CurrentScreen() const { return currentScreen_; }
    ScreenType PrevScreen() const { return prevScreen_; }
    int screenLastFrameChange() const { return screenLastFrameChange_; }

    /// Tells analytics nothing: the caller does.
    void setCurrentScreen(ScreenType screen);

    // Analytics

    static constexpr std::string_view gaScreenFailedLoadSettings = "Failed load settings";
    static constexpr std::string_view gaScreenMainMenu = "Main Menu";
    static constexpr std::string_view gaScreenSettingsMenu = "Settings Menu";
    static constexpr std::string_view gaScreenWorkshopMenu = "Workshop Menu";
    static constexpr std::string_view gaScreenAboutMenu = "About Menu";
    static constexpr std::string_view gaScreenLevelPacksMenu = "Level Packs Menu";
    static constexpr std::string_view gaScreenLevelsMenu = "Levels Menu";
    static constexpr std::string_view gaScreenLevelsEditorGeneratorMenu = "Levels Editor Generator Menu";
    static constexpr std::string_view gaScreenLevelsEditorGeneratorHint = "Levels Editor Generator Hint";
    static constexpr std::string_view gaScreenPlay = "Play Screen";
    static constexpr std::string_view gaScreenEditorGeneratorPlay = "Play Editor Generator Screen";
    static constexpr std::string_view gaScreenEditorGeneratorEdit = "Edit Editor Generator Screen";
    static constexpr std::string_view gaScreenEditorGeneratorLevelCreateScreen = "Editor Generator Level Create Screen";
    static constexpr std::string_view gaScreenEditorGeneratorCreateOptionsLevelScreen =
        "Editor Generator Create Options Level Screen";
    static constexpr std::string_view gaScreenPlayPaused = "Play Paused Screen";
    static constexpr std::string_view gaScreenEditorGeneratorPlayPaused = "Editor Generator Play Paused Screen";
    static constexpr std::string_view gaScreenRateGame = "Rate Game Screen";
    static constexpr std::string_view gaScreenConsentPersonalizedAds = "Consent Personalized Ads Screen";
    static constexpr std::string_view voidStr = "void";

    void gaLogScreen(std::string_view title);
    void gaLogEvent(std::string_view name);
    void gaLogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue,
                    std::int64_t dummy = 1);
    void gaLogEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue);
    void gaLogEvent(std::string_view name, std::string_view parameterName, double parameterValue);

    // The level table

    std::vector<LevelPack> levelPacksList;
    KeyPairDictonary<int, int, std::string> levelLeaderboardDictionary;  ///< By pack id and level id.

    /// Builds the table anew, with names in the current language. Pointers into the old one dangle.
    void SetLevels();
    const LevelPack* getLevelPack(int levelPackId) const;
    const Level* getLevel(int levelPackId, int levelId) const;
    int getLevelPackIndex(int levelPackId) const;           ///< -1 when there is none.
    int getLevelIndex(int levelPackId, int levelId) const;  ///< Likewise.
    bool checkIfLevelLastInLevelPack(int levelPackId, int levelId) const;

    /// The level key, "01-16", and its two halves.
    static std::string getResourceLabyrinthLevelName(int levelPackId, int levelId);
    static int getResourceLevelPackId(std::string_view levelName);
    static int getResourceLevelId(std::string_view levelName);

    // Results, in the current mode. Times are seconds, and -1 where there is none.

    float getBestLevelTime(int levelPackId, int levelId) const;
    float getBestLevelTimeOverall(int levelPackId, int levelId) const;  ///< The better of the two modes.

    /// Stores and saves a first or better time. True only when it replaced one.
    bool setBestLevelTime(int levelPackId, int levelId, float time);
    void addFailCountLevel(int levelPackId, int levelId);

    // Loading levels

    int currentLevelPackId = 0;
    int currentLevelId = 0;
    bool isLevelWon = false;
    Ref<SceneObject> loadedLevel, RocketPosition, LandingSite;
    Ref<RocketScript> rocket;
    Ref<SceneObject> blockyTimer;  ///< The countdown, while it runs.
    Ref<SceneObject> UICanvasWorldSpace;

    Template prefabRocketUsual, prefabRocketCosmic, prefabRocketTelekinetic, prefabRocketRainbow, prefabRocketSteam,
        prefabRocketAngel;
    Template prefabLevelMenu, prefabLevelMenuWithLights, prefabLevelMenu3D;
    Template landingPSprefab, UIHintPrefab, BlockyNumbersTimerPrefab;
    Template triggerExplosionEvilPrefab, triggerExplosionGoodPrefab, triggerExplosionEvil3DPrefab,
        triggerExplosionGood3DPrefab;
    std::shared_ptr<Material> PlatformAmbientImitationMaterial;

    /// Replaces the level and the rocket, and leaves screen, music and background alone.
    void LoadLevel(const Template& prefabOfLevel);

    /// Starts a built-in level, on the background that is up. False, with nothing changed, when there is no such level.
    bool LoadLevel(int levelPackId, int levelId, bool showToastWithLevelPAckAndLevel, bool isRestart);

    /// Starts the level after this one, on its chapter's background. False when none follows.
    bool LoadNextLevel(int levelPackId, int levelId);
    /// Starts a built-in level on its chapter's background, straight from the main menu, as the tools do.
    bool enterLevelFromMainMenu(int levelPackId, int levelId);
    /// The level that follows in the campaign, with its pack; nulls after the last.
    std::pair<const LevelPack*, const Level*> levelAfter(int levelPackId, int levelId) const;

    /// Destroys the level and the rocket, and forgets the two markers.
    void unloadLevel();

    /// Replaces the rocket by one that starts at this pose. The camera is not told.
    RocketScript& spawnRocket(RocketSkin skin, Vec3 position, Quat rotation = {});
    void RecreateRocket(RocketSkin rocketType);
    void hideRocketSteam();
    void SetRocketForWorkshopScreen();
    void Start321Timer(bool onResume);
    const Template& GetRocketPrefab(RocketSkin rocketType) const;
    const Template& GetLevelMenuPrefab() const;
    static void SetActiveListOfGameObjects(const std::vector<Ref<SceneObject>>& objects, bool activate);

    // Editor levels

    int generatorEditorLevelPackId = 100;
    int generatorEditorLastLevelId = 0;  ///< The slot in use.
    Ref<VoxelMap> GeneratorEditorMap;
    Ref<ProceduralLevelSerializer> proceduralLevelSerializer;
    Ref<SceneObject> FollowObjectEditMode;

    /// Fills the editor map and switches to one of the two editor screens. False when no level was opened.
    bool SetLevelEditorGenerator(ScreenType screenType, SetLevelEditorGeneratorMode mode, int levelId);

    // Input

    std::shared_ptr<VehicleControls> vehicleControls;
    bool GamePadLeftTurn = false, GamePadRightTurn = false, GamePadStartButton = false;
    float GamePadLeftTurnStick = 0, GamePadRightTurnStick = 0;
    float hideMouseCursorAfterInactivityTime = 3;
    float gameTitleHiddenTime = 0;

    static bool IsPointerOverUIObject(Vec2 screenPoint);
    bool IsPointerOverUIBackOrPauseButtonObject(Vec2 screenPoint) const;
    Routine EnableRocketThrustCoroutine(ScreenType screenType);

    // Tutorial

    bool isTutorial = false;
    TutorialStep currentTutorialStep = TutorialStep::TouchLeftSide;

    void SetLevelAsTutorial();
    void SetNextTutorialStep();
    void CloseTutorial();

    // Camera. A size is half the view's height on a landscape screen; speeds are units per second.

    Ref<Camera> cam, CameraUIWorldSpaceForeground, SpriteLightCamera;
    float CameraStandartSize = 18;
    float cameraStandartSizePCMultiplier = 1.15f;
    float cameraCloseUpSize = 0, cameraMenuSize = 0, cameraWorkshopSize = 0;
    float cameraDefaultSpeed = 0, cameraMenuSpeed = 0;
    float cameraZPosition = -10;
    Vec3 camerPaddingForRocket;
    Ref<SceneObject> camSettingsPosition, camLevelSelectPosition, camWorkshopPosition;
    float shakeDuration = 0, shakeSpeed = 0, shakeMagnitude = 0;

    CameraState currentCameraState = CameraState::MovingToObject;
    Ref<SceneObject> cameraFocusObject;
    Vec3 cameraPadding;
    float currentLandscapeCameraSize = 0, cameraFocusSize = 0, cameraSpeed = 0;
    Vec2 cloudsBottomInitialPos;  ///< Its y is the floor of the view, and of a flight.
    bool isCameraShaking = false;

    float cameraStandartSize() const { return CameraStandartSize * (IsPC ? cameraStandartSizePCMultiplier : 1); }
    void SetCameraSize();
    Routine SetCameraSizeOneFrameDelayed();
    void SetMainCameraOrthographicSize(float size);
    void SetCameraOrthographic(bool orthographic);
    float GetCameraCurrentLandscapeSize() const { return currentLandscapeCameraSize; }
    void SetCameraCurrentLandscapeSize(float size);  ///< Ignores a size that is not above 0.
    float GetCameraSizeAccordingToDeviceOrientation() const;
    static float GetCameraSizeAccordingToDeviceOrientation(float landscapeCameraSize);
    float GetPerspectiveCameraZCoordAccordingToDeviceOrientation(float initialCameraZPos) const;
    void setCameraMovingToObject(Ref<SceneObject> focusObject, float camFocusSize);
    void setCameraMovingToObject(Ref<SceneObject> focusObject, float camFocusSize, float speed);
    void FocusCameraOnRocket();
    void UpdateCamera();
    void StartShake();
    Vec3 Shake();

    // Backgrounds and compass

    Background activeBackground = Background::Earth;
    Background prevBackground = Background::Earth;
    bool updateBackground = false;  ///< False while the blur is on: the sky and the decorations stand still.
    Ref<SunScript> sunScript;       ///< The sky in use.
    Ref<SunScript> sunScriptEarth, sunScriptMars, sunScriptFourthCh;
    std::vector<Ref<PolygonMesh>> bckgListMountainsEarth, bckgListMountainsMars;
    std::vector<Ref<SceneObject>> mistObjs, bckgBirds;
    Ref<SceneObject> bottomRectEarth, bottomRectMars, CloudsBottomTiling;
    Ref<SceneObject> backgroundPlaneParent, backgroundPlane1, backgroundPlane2, backgroundPlane3, backgroundPlane4,
        backgroundPlane5, skyObject;
    Ref<SceneObject> backgroundPlaneParentFourthCh, backgroundPlane1FourthCh, backgroundPlane2FourthCh,
        backgroundPlane3FourthCh, backgroundPlane4FourthCh, backgroundPlane5FourthCh, skyObjectFourthCh;
    Ref<SceneObject> backgroundPlaneParentEditorGenerator, backgroundPlane5EditorGenerator, skyObjectEditorGenerator;
    Ref<Text> CompassText;

    /// Also saves the record, unless the editor's background is chosen.
    void SetBackground(Background bckg, bool setSameRelativeTime, bool checkActiveBackgroundEquality);

    /// The background that belongs to a chapter; none for any other pack id.
    static std::optional<Background> backgroundOfLevelPack(int levelPackId);

    // Display settings and blur

    static inline bool MSAAOverrideDisable = false;
    bool modifiedResolution = false;
    Ref<CanvasScaler> canvasScaler;
    Ref<BlurOptimizedScript> blurOptimized;
    float blurSizeDefault = 0;

    void SetScreenOrientation();
    void SetResolution(int oldResolution);
    void SetResolutionWithTwoFrameDelay(int oldResolution);
    void SetVSync();
    void SetUIScale();
    void setBlurActivated(bool enabled);
    void setBlur(bool enabled);
    void setBlur(bool enabled, float startBlurSize, float finalBlurSize, float transitionTime,
                 float delay);  ///< On real time.

private:
    void awake() override;
    void start() override;
    void update() override;

    void InitGamePadControls();
    void removeRocket();
    void handleInput();
    void updateDesktopDevices();
    void updateFlight();
    void advanceOrRestart();
    void updateMainMenu();
    void wakeMainMenu();
    void updateParallax();
    void updateCompass();
    void holdWorld(bool held);

    ScreenType currentScreen_ = ScreenType::MainMenuScreen;
    ScreenType prevScreen_ = ScreenType::MainMenuScreen;
    int screenLastFrameChange_ = 0;
    int gamepadNumber_ = 0;
    float lastMouseActivity_ = 0;
    Vec2 prevMousePosition_;
    float shakeElapsed_ = 0;
    float shakeRandomStart_ = 0;
    RoutineHandle menuFade_;
    RoutineHandle blurChange_;
    std::vector<std::pair<Ref<Animator>, float>> heldAnimators_;  ///< And their speeds.
    std::vector<Ref<ParticleSystem>> heldParticles_;
};

/// Throws when there is no controller; where a scene may lack one, test `GameController::instance` first.
inline GameController& game() {
    return *GameController::instance;
}

}  // namespace tq

#pragma once

#include "core/settings/Options.h"
#include "platform/audio/AudioMixer.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <vector>

namespace tq {

class Animator;
class AudioSource;
class FixedJoint;
class HingeJoint;
class MeshRenderer;
class ParticleSystem;
class RigidBody;
class SpriteLightColorCycler;
class SpriteRenderer;

/// The player's rocket, on the root of each template in assets/rockets: an engine block that the two engines push,
/// a body welded to it, and two legs hinged to the body. It flies until it has landed or crashed. See docs/rocket.md.
class RocketScript : public Component {
public:
    /// The chapter that is lit by sprite lights alone.
    static constexpr int darkPackId = 3;

    RocketSkin rocketType = RocketSkin::UsualSkin;

    // Parts
    Ref<SceneObject> engineBlockGameObject, engineBlockTransform;
    Ref<RigidBody> engineBlockRigidBody;
    Ref<SceneObject> LeftThrust, RightThrust;  ///< Where each engine's force acts.
    Ref<SceneObject> RocketBody;
    Ref<MeshRenderer> rocketBodyMR;
    Ref<Collider> leftLegCollider, rightLegCollider, engineBlockCollider;
    Ref<SceneObject> ProgressBar, ProgressFillBar;
    Ref<SceneObject> compassArrow;

    // Flight
    float thrustPower = 65;  ///< The force of one engine.
    float thrustPowerHardcore = 75;
    float LegHingeBreakForce = 545;
    float EngineHingeBreakForce = 735;
    float LegHingeBreakForceHardcore = 370;
    float EngineHingeBreakForceHardcore = 475;
    float maxRocketVelocity = 60;  ///< Units per second; at this speed it breaks up.
    float timeToAcceptLanding = 1.5f;
    float maxDistanceFormStartPosition = 400;

    // Engine sound and glow
    Ref<ParticleSystem> leftFireParticleSystem, rightFireParticleSystem;
    Ref<AudioSource> audioSourceThrust;
    AudioSnapshot audioSnEnginesOff, audioSn1EngineOn, audioSn2EnginesOn;
    float audioSnTransitionInDelay = 0.05f;
    float audioSnTransitionOutDelay = 0.15f;
    Ref<SceneObject> SpriteLight;
    Ref<SpriteLightColorCycler> EngineSpriteLight;
    float maxEngineLightIntensityTwoEngines = 0.7f;
    float maxEngineLightIntensityOneEngine = 0.5f;
    float maxEngineLightAmplitude = 0.03f;
    float EngineLightTimeToGetFullIntensity = 0.2f;

    // Wind streaks show on the side towards which the rocket moves.
    std::vector<Ref<ParticleSystem>> windParticles;
    float WindAngleThreshold = 50;
    float WindSpeedThreshold = 10;

    // Losing legs, crashing and winning
    Ref<SceneObject> leftLegSparkAutoDropTrSt, rightLegSparkAutoDropTrSt;
    Template LegSparkAutoDropPrefab;
    Template prefabExplosion, prefabBurningWithSmoke;
    Ref<AudioSource> audioSourceExplosion;
    PhysicsMaterial rocketPartMaterial;
    std::vector<Ref<SceneObject>> gameObjsToDeactivateOnExplode;
    Ref<SceneObject> fireworksPosTransform;
    std::vector<Template> fireworksPrefabs, fireworksPrefabsSpriteLights;

    // Parts that only some skins have
    Ref<Animator> TelekineticAnimation;
    float telekineticAnimationSpeedIdle = 0.5f;
    float telekineticAnimationSpeedOneEngine = 2;
    float telekineticAnimationSpeedTwoEngines = 3;
    std::vector<Ref<SceneObject>> RainbowParticleLightObjects;
    Ref<SceneObject> AngelWingContainer;
    std::vector<Ref<SceneObject>> SteamRocketPartsToCreateRB;
    Ref<SceneObject> steamParticleObject, steamParticleObject2;

    // Found or made when the rocket is created. A joint tests false once it has broken.
    Ref<HingeJoint> LeftLegHingeJoint, RightLegHingeJoint;
    Ref<FixedJoint> jointEnginesAndBody;
    Ref<RigidBody> rocketBodyRigidbody2D;  ///< Gone after a crash.
    Ref<SpriteRenderer> compassArrowRenderer;
    Ref<ParticleSystem> leftLegSparkAutoDropPS, rightLegSparkAutoDropPS;

    // The flight so far
    Vec2 RocketStartPosition;  ///< Written by whoever creates the rocket.
    bool isLegsDeployed = false;
    bool isRocketExploded = false;  ///< Crashed, or fallen through the clouds.
    bool standingOnLandSite = false;
    float deltaTimeLanding = 0;
    Vec2 velocityVec;  ///< The body's way in the last physics step.
    float speed = 0;   ///< Units per second.
    std::vector<Ref<MeshRenderer>> brokenPiecesMR;

    void fields(Fields& f) override;

    bool isLeftEngineFiring() const { return leftFiring_; }
    bool isRightEngineFiring() const { return rightFiring_; }
    int firingEngineCount() const { return int{leftFiring_} + int{rightFiring_}; }

    template <class T>
    T byFiringEngines(T none, T one, T both) const {
        return leftFiring_ && rightFiring_ ? both : (leftFiring_ || rightFiring_ ? one : none);
    }

    void setLeftThrust(bool active);
    void setRightThrust(bool active);
    void setLegsDeployed(bool deployed);

    /// The landing sensor has entered or left the landing zone; either restarts the landing timer.
    void TriggerLandingProgressBar(bool active);

    /// The crash. Only the first call does anything.
    void ReplaceRocketBodyWithPieces();

    void DisableThrustSound();

    /// Destroys the rocket together with the effects of its crash.
    void Destroy();

    void UpdateRocketAmbientColor();
    void onMeshGenerated() { UpdateRocketAmbientColor(); }

    // Scores, achievements and skins

    void CheckAchievementsAfterWinningLevel();
    void IncrementCrashRocketAchievement();
    void OnLevelFail();
    static void SendScoreToLeaderboard(int levelPackId, int levelId, float timeInSeconds);
    static void SendAllScoresToLeaderboard();
    static bool RequirementsForCosmicSkinAreMet();
    static int LevelsRequiredCompletedOverallToUnlockSkinOnPC(RocketSkin rocketSkin);
    static bool RequirementsForRocketSkinAreMet(RocketSkin rocketSkin);

private:
    void awake() override;
    void start() override;
    void fixedUpdate() override;

    // Flight
    void setBreakForces();
    void fly();
    void measureSpeed();
    void checkForCrash();
    void applyThrust();

    // Effects
    static bool isInTheDark();
    void setEngine(bool& firing, ParticleSystem& flame, bool active);
    void checkThrustSound();
    void SetAnimation();
    void updateEngineGlow();
    void DisableSpriteLights();
    void ProcessWindPS();
    void DisableWind();
    void prepareLegSparks();

    // Landing
    void showLandingProgress();
    void advanceLanding();
    void win();
    void recordLanding();
    void launchFireworks();

    // Crash
    void dismantleBody();
    void explode();
    std::vector<Ref<SceneObject>> loosenSteamParts();
    std::vector<Ref<SceneObject>> shatterMesh();
    void fallOut();

    // Progress
    static void sendBestTime(int levelPackId, int levelId);
    static void showAdAfterEditorLevel();

    bool leftFiring_ = false;
    bool rightFiring_ = false;
    Vec2 previousPosition_;
    Ref<SceneObject> explosion_, burningWithSmoke_;
};

}  // namespace tq

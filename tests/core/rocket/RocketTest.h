#pragma once

#include "core/GameController.h"
#include "core/hud/MessageText.h"
#include "core/hud/TimerScript.h"
#include "core/rocket/RocketScript.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "support/GameTest.h"

namespace tq {

/// The real game, on a proving ground whose surface is at y = 0. Its landing zone spans x = 30 to 50.
class RocketTest : public GameTest {
protected:
    /// Of the rocket's origin above the ground, on its legs and on its engine block.
    static constexpr float standingHeight = 3.66f;
    static constexpr float sittingHeight = 2.82f;

    void SetUp() override { start(); }

    static void loadGround(std::string_view furtherObjects = "") {
        game().setCurrentScreen(ScreenType::PlayScreen);
        game().currentLevelPackId = 1;
        game().currentLevelId = 1;
        MessageText::Hide();
        game().LoadLevel(Template::fromText(fmt::format(R"(<object name="ProvingGround">
            <LevelPrefabScript RocketPosition="Start" LandingSite="Site"/>
            <object name="Start" position="0 2.85"/>
            <object tag="platform" position="20 -2"><BoxCollider size="80 4"/></object>
            <object name="Site" tag="landingSite" position="40 0">
              <BoxCollider isTrigger="true" size="20 0.66" offset="0 0.17"/></object>{}</object>)",
                                                        furtherObjects)));
        game().Timer->StartTimer(true);
    }

    static RocketScript& rocket() { return *game().rocket; }
    static RigidBody& hull() { return *rocket().rocketBodyRigidbody2D; }
    static int legCount() { return int{bool(rocket().LeftLegHingeJoint)} + int{bool(rocket().RightLegHingeJoint)}; }
    static bool isIntact() { return !rocket().isRocketExploded && legCount() == 2; }

    /// Moves the whole rocket, as it is, to a pose and a velocity.
    static void launch(Vec2 position, Vec2 velocity = {}, float tilt = 0) {
        SceneObject& root = rocket().object();
        root.setAngle(tilt);
        root.setPosition(root.position2D() + position - rocket().RocketBody->position2D());
        for (RigidBody* part : root.findAllInChildren<RigidBody>())
            part->velocity = velocity;
    }

    /// On a fresh ground, lets the rocket with its legs out meet the landing zone at `speed`, after a fall of `gap`.
    void touchDown(Vec2 speed, float tilt = 0, float gap = 0.05f) {
        loadGround();
        runSeconds(2);
        const float lowestFoot =
            standingHeight * std::cos(tilt * degToRad) + 2.1f * std::abs(std::sin(tilt * degToRad));
        const float sinking = std::sqrt(speed.y * speed.y - 2 * gravityAcceleration * gap);
        launch({40, lowestFoot + gap}, {speed.x, -sinking}, tilt);
    }

    void setEngines(bool left, bool right) {
        driver->feed(KeyEvent{Key::LeftArrow, left});
        driver->feed(KeyEvent{Key::RightArrow, right});
    }

    bool runUntilEnd(double limit = 6) {
        return driver->runUntil([] { return game().isLevelWon || rocket().isRocketExploded; }, limit);
    }
};

}  // namespace tq

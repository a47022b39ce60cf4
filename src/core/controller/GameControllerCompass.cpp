/*
 * Points an arrow from the rocket to the landing site and, if the settings ask for it, writes the
 * distance and the speed beside it. An update first decides what is visible and hides the rest,
 * then places and colours both on the same line from the rocket to the site.
 */
#include "core/GameController.h"
#include "core/L.h"
#include "core/rocket/RocketScript.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Text.h"

namespace tq {
namespace {

constexpr float arrowRadius = 11.9f;
constexpr float textRadius = 9.9f;

constexpr Color nearColor = Color::fromBytes(255, 112, 64);
constexpr Color farColor{0, 0, 1};
/// Pure blue is too dark to read small over the dark world's rock, even ringed in black.
constexpr Color farReadingColor = Color::fromBytes(102, 153, 255);

/// It fades in as the landing site leaves the arrow's circle, and cools from orange to blue far away.
Color compassColor(float distance, Color farColor) {
    constexpr float opaqueFrom = 60;
    constexpr float coolsFrom = 70;
    constexpr float coldFrom = 270;
    // At a distance of 170 the colour is halfway, (170 - 70) / 200. The fade-in ends at 60, before
    // the cooling starts.
    return lerpClamped(nearColor, farColor, inverseLerp(coolsFrom, coldFrom, distance))
        .withAlpha(inverseLerp(arrowRadius, opaqueFrom, distance));
}

std::string compassReading(const Global& global, float distance, float speed) {
    // The fraction is cut off, not rounded: 12.9 reads as 12.
    std::string reading = global.showCompassDistance ? fmt::format("{}", std::trunc(distance)) : "";
    if (global.showCompassSpeed)
        reading += fmt::format("{}{}/{}", reading.empty() ? "" : "\n", std::trunc(speed), L::secondShort);
    return reading;
}

}  // namespace

void GameController::updateCompass() {
    const bool shown = rocket && global.showCompass && !rocket->isRocketExploded && LandingSite &&
                       rocket->compassArrow && rocket->compassArrowRenderer;
    const bool withText = shown && (global.showCompassDistance || global.showCompassSpeed);
    // Done before the early return, so that an arrow already on screen disappears when the rocket
    // explodes or the compass is turned off.
    if (rocket && rocket->compassArrow)
        rocket->compassArrow->setActive(shown);
    CompassText->object().setActive(withText);
    if (!shown)
        return;

    const Vec2 origin = rocket->RocketBody->position2D();
    const Vec2 way = LandingSite->position2D() - origin;
    const float distance = glm::length(way);
    rocket->compassArrow->setPosition(origin + normalized(way) * arrowRadius);
    rocket->compassArrow->setAngle(angleOf(way));
    rocket->compassArrowRenderer->color = compassColor(distance, farColor);
    if (withText) {
        // The smaller radius puts the text between the rocket and the arrow.
        CompassText->rectTransform().moveTo(origin + normalized(way) * textRadius);
        CompassText->setText(compassReading(global, distance, rocket->speed));
        CompassText->color = compassColor(distance, farReadingColor);
    }
}

}  // namespace tq

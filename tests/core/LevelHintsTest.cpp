/*
 * Checks the hint bubbles against the real layouts of two levels: each arrow has to point into the
 * zone that removes its hint, and no bubble may cover the waiting rocket. The levels are therefore
 * loaded as they ship, not as plain ground.
 */
#include "core/ControllerTest.h"
#include "menus/panels/HintScript.h"
#include "objects/triggers/DestroyOnTriggerScript.h"
#include "platform/physics/Collider.h"
#include "platform/ui/RectTransform.h"

namespace tq {
namespace {

/// The bubbles stand at fixed places, so it is the levels that have to fit them.
class LevelHints : public ControllerTest {
protected:
    static std::vector<HintScript*> hints() { return game().UICanvasWorldSpace->findAllInChildren<HintScript>(); }
};

TEST_F(LevelHints, PointAtTheirZonesClearOfTheStartAndGoWithThem) {
    constexpr float arrowReach = 4;
    constexpr Vec2 halfRocket{2.2f, 3.7f};
    startWithStored();
    for (const auto& [key, count] : {std::pair{"01-05", 2U}, {"01-06", 1U}}) {
        SCOPED_TRACE(key);
        fly(key);
        ASSERT_EQ(hints().size(), count);
        for (HintScript* hint : hints()) {
            const Vec2 middle = hint->object().position2D();
            const Vec2 arrow = hint->arrowRT->object().position2D();
            const SceneObject& zone = hint->object().get<DestroyOnTriggerScript>().triggerList.at(0)->object();
            // Goes four units on from the arrow, in the direction from the bubble's middle to the
            // arrow, and expects to land inside the zone.
            EXPECT_TRUE(zone.get<Collider>().bounds().contains(arrow + glm::normalize(arrow - middle) * arrowReach));

            const Vec2 halfBubble = hint->bckgImgRT->sizeDelta * Vec2(hint->object().worldScale()) / 2.f;
            const Vec2 gap = glm::abs(game().RocketPosition->position2D() - middle) - halfBubble - halfRocket;
            // Two boxes are apart as soon as one axis has a gap, so (-1, 0.5) passes and (-1,
            // -0.5) does not.
            EXPECT_GT(std::max(gap.x, gap.y), 0);
        }
        play("fly");
        EXPECT_TRUE(hints().empty());
    }
}

}  // namespace
}  // namespace tq

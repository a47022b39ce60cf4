/*
 * Tests the text language of routes and the pilot that flies them. The first tests parse routes
 * and conditions without flying, and compare error texts and admitted values. The later ones fly
 * small courses, and check the reason and line given for a failure, the pace of key changes, the
 * narrowest gap, and the shortcuts that a trial finds.
 */
#include "core/GameController.h"
#include "platform/input/Input.h"
#include "playtest/Words.h"
#include "playtest/pilot/Trial.h"

#include <gmock/gmock.h>

namespace tq {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(RouteText, AMistakeIsNamedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"go 1\nland", "route:1: the line ends too soon"},
        {"# Comment\n\ngo 1 2 sped 3\nland", "route:3: unexpected \"sped\""},
        {"go 1 2 speed 0\nland", "speed must be"},
        {"wait until Door height > 3\nland", "height"},
        {"wait until time mod 0 > 3\nland", "period"},
        {"go 1 2\nhardcore: land", "a route ends with \"land\""},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { Route::parse(entry.first, false); }, ThrowsMessage<Error>(HasSubstr(entry.second)));
}

TEST(RouteText, RangesAndPeriodsWrapRound) {
    // A range whose start is above its end runs through the wrap. 8.2 mod 4 is 0.2, inside 3.5 to
    // 0.5, while 9 mod 4 is 1, outside. -85 mod 90 is 5, not -85. The range from 170 to -170
    // passes through 180 and holds -175; the one from -170 to 170 passes through 0 and does not.
    const std::tuple<std::string, float, bool> cases[] = {
        {"time mod 4 between 3.5 0.5", 8.2f, true},   {"time mod 4 between 3.5 0.5", 9, false},
        {"Gear angle mod 90 < 10", -85, true},        {"Gear angle between 170 -170", -175, true},
        {"Gear angle between -170 170", -175, false},
    };
    for (const auto& [text, value, admitted] : cases) {
        Words words(text);
        EXPECT_EQ(Condition::read(words).admits(value), admitted) << text << " for " << value;
    }
}

TEST(Piloting, AFailureTellsWhatHappenedAndOnWhichLine) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"avoid false\ngo 0 30\ngo 40 30\nland", "Course/Roof", "line 4: go 40 30"},
        {"teleport 0 12  # There is none.\nland", "no teleport", "line 2: teleport 0 12"},
        {"go 0 9\nfollow Rooof\nland", "no object named Rooof", "line 3: follow Rooof"},
    };
    for (const auto& [text, reason, line] : cases) {
        const FlightResult result = Trial().fly(Route::parse("level courses/gaps\n" + text, false));
        EXPECT_FALSE(result.won);
        EXPECT_THAT(result.failure, AllOf(HasSubstr(reason), HasSubstr(line)));
    }
}

TEST(Piloting, TheKeysChangeAtMostTenTimesASecondAndTheNarrowestGapIsMeasured) {
    const Trial trial{"courses/gaps"};
    const Route route = trial.route();
    const auto driver = trial.start(route);
    std::vector<int> changes;
    driver->afterFrame = [&](double) {
        for (const Key key : {Key::LeftArrow, Key::RightArrow})
            if (input().pressed(key) || input().released(key))
                return changes.push_back(Time::frameCount());
    };
    const FlightResult result = fly(*driver, route);

    EXPECT_TRUE(game().isLevelWon);
    // Six frames are a tenth of a second at 60 frames a second, so no two neighbouring changes may
    // be closer than that.
    EXPECT_EQ(std::ranges::adjacent_find(changes, [](int a, int b) { return b - a < 6; }), changes.end());
    EXPECT_NEAR(result.narrowestGap.value(), 6, 0.1);
}

TEST(Piloting, TheChecksFindShortcuts) {
    EXPECT_THAT(Trial{"courses/swell"}.findUnfairness(), ElementsAre(HasSubstr("straight"), HasSubstr("over")));
}

}  // namespace
}  // namespace tq

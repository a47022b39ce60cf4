/*
 * Flies each named route once in normal and once in hardcore mode, as one test per route, and
 * reports the mode along with the reason for a loss.
 */
#include "playtest/pilot/Trial.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using Routes = testing::TestWithParam<std::string>;

TEST_P(Routes, WinInBothModes) {
    for (const bool hardcore : {false, true}) {
        const Trial trial{GetParam(), hardcore};
        const FlightResult result = trial.fly(trial.route());
        EXPECT_TRUE(result.won) << (hardcore ? "hardcore: " : "normal: ") << result.failure;
    }
}

std::string caseName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    // GoogleTest accepts just letters, digits and underscores, so courses/gaps becomes
    // courses_gaps.
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Pilot, Routes, testing::ValuesIn(routeNames()), caseName);

}  // namespace
}  // namespace tq

/*
 * Builds the shipped scene files and expects no mistakes. Finding scenes/1 among the names shows
 * that the list is not empty, and a template with an unknown component shows that mistakes do get
 * reported.
 */
#include "playtest/SceneCheck.h"
#include "support/SceneTest.h"

namespace tq {
namespace {

using SceneCheck = SceneTest;

TEST_F(SceneCheck, EveryShippedTemplateAndSceneBuilds) {
    const std::vector<std::string> names = shippedSceneFiles();
    EXPECT_THAT(names, testing::Contains("scenes/1"));
    EXPECT_THAT(findSceneMistakes(names), testing::IsEmpty());
    EXPECT_THAT(findSceneMistakes({Template::fromText("<object><Nonsense/></object>").name()}),
                testing::ElementsAre(testing::HasSubstr("no component Nonsense")));
}

}  // namespace
}  // namespace tq

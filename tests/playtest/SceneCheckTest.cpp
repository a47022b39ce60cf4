#include "playtest/SceneCheck.h"
#include "support/SceneTest.h"

namespace tq {
namespace {

using SceneCheck = SceneTest;

TEST_F(SceneCheck, EveryShippedTemplateAndSceneBuilds) {
    const std::vector<std::string> names = shippedSceneFiles();
    EXPECT_THAT(names, testing::Not(testing::IsEmpty()));
    for (const std::string& name : names)
        EXPECT_NO_THROW(checkSceneFile(name)) << name;
    EXPECT_THAT(scene().roots(), testing::IsEmpty());
}

}  // namespace
}  // namespace tq

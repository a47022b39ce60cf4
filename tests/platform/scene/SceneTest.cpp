/*
 * Follows objects, components and routines through whole frames and checks when their hooks run
 * and when they cease to exist. Each Witness writes its hooks into the Diary service and can run
 * an action in the middle of one, which lets a test destroy or stop things at awkward moments.
 * Tests run frames and then take the diary, so each expectation covers what happened since the
 * last one. Later tests cover loading scenes and changing parents.
 */
#include "support/SceneTest.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Signal.h"
#include "platform/scene/file/SceneFile.h"
#include "support/ExpectedError.h"

namespace tq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct Diary : Service {
    std::vector<std::string> lines;
};

std::vector<std::string> takeDiary() {
    return std::exchange(service<Diary>().lines, {});
}

/// Notes each of its hooks, and runs `action` in the one named by `actIn`.
class Witness : public Component {
public:
    std::string actIn;
    std::function<void()> action;

    // The line is written before the action runs, because the action may throw or end the
    // component that is writing.
    void note(const std::string& event) {
        service<Diary>().lines.push_back(object().name + " " + event);
        if (event == actIn)
            action();
    }

    // The event is taken by value because the coroutine outlives the call, and a reference to a
    // temporary string would dangle after the first wait. The line "went on" shows that the
    // routine survived the event by one frame.
    Routine noteAfter(Wait wait, std::string event) {
        co_await wait;
        note(event);
        co_await nextFrame();
        note("went on");
    }

private:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("step"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};
REGISTER_COMPONENT(Witness);

class SceneLife : public SceneTest {
protected:
    // The order of these members matters, since first and second are looked up in what a spawns.
    // Both witnesses have been awakened and enabled before a test's body begins.
    Ref<SceneObject> a = spawn(R"(<object name="A"><Witness/><object name="B"><Witness/></object></object>)");
    Ref<Witness> first = a->get<Witness>();
    Ref<Witness> second = named("B").get<Witness>();

    /// Leaves the diary to the routines.
    void silence() {
        // Disabled components get no updates, but their routines go on. Taking the diary
        // afterwards throws away the two "disable" lines.
        first->setEnabled(false);
        second->setEnabled(false);
        takeDiary();
    }
};

TEST_F(SceneLife, HooksRunInTheirOrder) {
    EXPECT_THAT(takeDiary(), ElementsAre("A awake", "B awake", "A enable", "B enable"));
    engine.runFrame(0.02);
    EXPECT_THAT(takeDiary(),
                ElementsAre("A start", "B start", "A step", "B step", "A update", "B update", "A late", "B late"));

    second->setEnabled(false);
    Time::setScale(0);
    // At scale 0 no game time passes, so there is no step, while update and late still run.
    engine.runFrame(0.02);
    EXPECT_THAT(takeDiary(), ElementsAre("B disable", "A update", "A late"));

    a->destroy();
    // The object outlives the call to destroy and goes in the next frame. B was disabled before,
    // so it gets no second "disable".
    EXPECT_TRUE(second);
    engine.runFrame(0.02);
    EXPECT_THAT(takeDiary(), ElementsAre("A disable", "A destroy", "B destroy"));
}

TEST_F(SceneLife, AnObjectCanBeDestroyedFromAnyHook) {
    for (const char* hook : {"start", "step", "update", "late"}) {
        const Ref<SceneObject> victim = spawn(R"(<object><Witness/><object><Witness/></object></object>)");
        auto& child = victim->children().front()->get<Witness>();
        child.actIn = hook;
        // The child destroys its own parent, and so itself, while its hook is still running. The
        // frame of 0.02 seconds holds one fixed step, without which "step" would not come up.
        child.action = [victim] { victim->destroy(); };
        engine.runFrame(0.02);
        EXPECT_FALSE(victim) << hook;
    }
}

TEST_F(SceneLife, DestructionCanCauseMore) {
    const Ref<SceneObject> other = scene().create("Other");
    second->actIn = "destroy";
    // Other is destroyed during the destruction of second and must be gone in the same frame. Only
    // the component is removed from B, which stays in the scene.
    second->action = [&] { other->destroy(); };
    second->destroy();
    runFrames(1);
    EXPECT_FALSE(other);
    EXPECT_THAT(named("B").components(), IsEmpty());
}

TEST_F(SceneLife, AStaleReferenceStaysDeadAndItsHandlersGo) {
    Signal<std::string> signal;
    signal.connect(*second, [&](const std::string&) { FAIL(); });
    a->destroy();
    runFrames(1);
    // Newcomers may take the places of the dead objects, and an old reference must not come alive
    // by pointing at one of them.
    for (int i = 0; i < 10; ++i)
        scene().create("Newcomer").add<Witness>();

    EXPECT_FALSE(a || first || second);
    EXPECT_THROW(second->note("ghost"), Error);
    // The handler was tied to second and has to be gone with it, or FAIL would run.
    signal.emit("anyone?");
}

TEST_F(SceneLife, AnEscapedErrorIsLoggedAndTheFrameGoesOn) {
    const ExpectedError error("A (Witness): oops");
    first->actIn = "update";
    first->action = [] { fail("oops"); };
    runFrames(1);
    EXPECT_THAT(takeDiary(), testing::Contains("B update"));
}

TEST_F(SceneLife, RoutinesFollowTheirOwnClock) {
    silence();
    first->startRoutine(first->noteAfter(seconds(0.5f), "game"));
    second->startRoutine(second->noteAfter(realSeconds(0.5f), "real"));
    Time::setScale(0);
    // Thirty frames make half a second. The real clock runs on at scale 0, so B wakes in the 30th
    // frame, while A's wait begins to count once the scale is 1 again. A's "went on" would follow
    // one frame after the last.
    runFrames(29);
    EXPECT_THAT(takeDiary(), IsEmpty());
    runFrames(1);
    EXPECT_THAT(takeDiary(), ElementsAre("B real"));
    Time::setScale(1);
    runFrames(30);
    EXPECT_THAT(takeDiary(), ElementsAre("B went on", "A game"));
}

TEST_F(SceneLife, ARoutineCanEndItselfInEveryWay) {
    silence();
    RoutineHandle handle;
    const std::function<void()> ways[] = {
        [&] { handle.stop(); },
        [&] { second->stopAllRoutines(); },
        [&] { a->setActive(false), a->setActive(true); },
        [&] { a->destroy(); },
    };
    second->actIn = "woke";
    for (const auto& way : ways) {
        second->action = way;
        // The routine waits for a frame before it notes anything, so handle is assigned by the
        // time the first way uses it. Destroying a must stay the last way, since second goes with
        // it.
        handle = second->startRoutine(second->noteAfter(nextFrame(), "woke"));
        runFrames(3);
        EXPECT_FALSE(handle.running());
        EXPECT_THAT(takeDiary(), testing::AllOf(testing::Contains("B woke"), Not(testing::Contains("B went on"))));
    }
}

Routine noteAfterCountDown(Ref<Witness> witness, float delay) {
    co_await countDown(delay);
    witness->note("done");
}

TEST_F(SceneLife, AnAwaitedRoutineAddsNoFrameOfItsOwn) {
    silence();
    // A routine runs at once up to its first real wait, and a countdown of 0 has none, so the line
    // is there before any frame.
    first->startRoutine(noteAfterCountDown(first, 0));
    EXPECT_THAT(takeDiary(), ElementsAre("A done"));

    runFrames(1);
    // Two frames make 0.033 seconds and three make 0.05, so 0.04 is reached in the third, with no
    // extra frame for returning to the caller.
    first->startRoutine(noteAfterCountDown(first, 0.04f));
    runFrames(2);
    EXPECT_THAT(takeDiary(), IsEmpty());
    runFrames(1);
    EXPECT_THAT(takeDiary(), ElementsAre("A done"));
}

TEST_F(SceneLife, AStalledFrameCountsAsATenthOfASecond) {
    engine.runFrame(5);
    // The five seconds count as 0.1, which is five steps of 0.02.
    EXPECT_EQ(std::ranges::count(takeDiary(), "A step"), 5);
}

TEST_F(SceneLife, ASceneLoadSparesOnlyWhatIsKept) {
    const Ref<SceneObject> kept = scene().create("Kept");
    kept->keepAcrossScenes();
    // An earlier load may have left the file in memory, and then the first load would not need its
    // extra frame.
    forgetSceneFile("scenes/two-roots");
    scene().loadAsync("two-roots");
    EXPECT_LT(scene().loadProgress(), 1);
    runFrames(1);
    EXPECT_TRUE(scene().isLoading()) << "a file still to be read takes a frame of its own";
    runFrames(1);
    EXPECT_FALSE(scene().isLoading());
    EXPECT_TRUE(kept && !a);
    // Two roots come from the file, and the third is Kept.
    EXPECT_EQ(scene().roots().size(), 3U);

    scene().loadAsync("two-roots");
    runFrames(1);
    EXPECT_FALSE(scene().isLoading()) << "one that was read already loads at once";
}

TEST_F(SceneTest, ReparentingKeepsThePoseInTheWorld) {
    SceneObject& parent = spawn(R"(<object position="10 0" rotation="90" scale="2"/>)");
    SceneObject& child = spawn(R"(<object position="10 4" rotation="30"/>)");
    child.setParent(&parent);
    // The child is (0, 4) away from its parent; turned back by 90 degrees and halved by the scale,
    // that is (2, 0). Its angle of 30 - 90 = -60 is given as 300. With the parent back at 0
    // degrees it lies at 10 + 2 * 2 = 14.
    EXPECT_LT(glm::distance(child.localPosition(), Vec3(2, 0, 0)), 1e-4f);
    EXPECT_NEAR(child.localAngle(), 300, 1e-3f);
    EXPECT_EQ(child.worldScale(), Vec3(1));

    parent.setAngle(0);
    EXPECT_LT(glm::distance(child.position(), Vec3(14, 0, 0)), 1e-4f);
    // A parent below its own child would close a loop.
    EXPECT_THROW(parent.setParent(&child), Error);
}

}  // namespace
}  // namespace tq

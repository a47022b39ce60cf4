/*
 * Checks which touches an object is told of, how often and in what order. A Listener writes each
 * enter and exit as a line such as "Plank hit Comb" into a list that the fixture owns, and counts
 * the stays. heardIn runs some steps and hands over what was written since the last call, so a
 * scene is built first, then listened to, then stepped.
 */
#include "PhysicsTest.h"
#include "platform/physics/Collision.h"

namespace tq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Listener : public Component {
public:
    // Borrowed from the fixture and set by listen; without it the first notice would write through
    // a null pointer.
    std::vector<std::string>* heard = nullptr;
    std::function<void()> onEnter = [] {};
    int stays = 0;
    Vec2 normal;

    // The note comes first because onEnter may switch off or destroy this very object.
    void onTriggerEnter(Collider& other) override { note("enter", other), onEnter(); }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { note("exit", other); }
    void onCollisionEnter(const Collision& hit) override { note("hit", hit.other), normal = hit.normal, onEnter(); }
    void onCollisionStay(const Collision&) override { ++stays; }
    void onCollisionExit(const Collision& hit) override { note("part", hit.other); }

private:
    void note(std::string_view what, const Collider& other) const {
        heard->push_back(fmt::format("{} {} {}", object().name, what, other.object().name));
    }
};

class ContactNoticeTest : public PhysicsTest {
protected:
    // Destroying the objects may bring more exit notices. They have to come while heard_ still
    // exists, for the members of this class are destroyed before those of its bases.
    void TearDown() override {
        named("World").destroy();
        runSteps(1);
    }

    Listener& listen(std::string_view name) {
        auto& listener = named(name).add<Listener>();
        listener.heard = &heard_;
        return listener;
    }

    std::vector<std::string> heardIn(int steps) {
        runSteps(steps);
        return std::exchange(heard_, {});
    }

private:
    std::vector<std::string> heard_;
};

// The Board lies across both teeth of the Comb, and that still counts as one pair. The Comb is
// told of the collider it met, the Board, while the listener sits on the body above it, the Plank.
TEST_F(ContactNoticeTest, APairEntersOnceWhateverItsFixturesAndTheirRebuilding) {
    build(R"(<object name="Comb"><PolygonCollider points="-3 -2, 3 -2, 3 0, 1 0, 1 -1, -1 -1, -1 0, -3 0"/></object>
             <object name="Plank" position="0 0.6"><RigidBody/><object name="Board"><BoxCollider size="5 1"/></object></object>)");
    listen("Comb");
    const Listener& plank = listen("Plank");
    EXPECT_THAT(heardIn(60), ElementsAre("Comb hit Board", "Plank hit Comb"));
    EXPECT_THAT(plank.normal, IsNear(Vec2(0, 1), 1e-3));

    const int stays = plank.stays;
    eachStep([] {
        named("Comb").setLocalScale(named("Comb").localScale() + Vec3(0.002f, 0, 0));
        named("Comb").get<Collider>().material.friction += Time::frameCount() % 5 == 0 ? 0.01f : 0;
    });
    EXPECT_THAT(heardIn(30), IsEmpty());
    named("Comb").setPosition(Vec2(0.001f, 0));
    EXPECT_THAT(heardIn(10), IsEmpty());
    // The 30 and 10 steps give one stay each: not one for each tooth, and none is lost when the
    // Comb is scaled or moved.
    EXPECT_EQ(plank.stays, stays + 40);

    body("Plank").velocity = {0, 8};
    EXPECT_THAT(heardIn(5), ElementsAre("Comb part Board", "Plank part Comb"));
}

// The Zone reaches from x = -1 to 1. Rock has no body, so neither it nor the Zone can move, and
// Friend shares the Zone's group 4; neither is heard. The Lift's front starts at -1.5 and its rear
// passes 1 after 0.7 of the 1.2 seconds.
TEST_F(ContactNoticeTest, TriggersNoticeWhateverCanMove) {
    build(R"(<object name="Zone"><BoxCollider isTrigger="true" size="2 20" group="4"/></object>
             <object name="Rock"><BoxCollider/></object>
             <object name="Lift" position="-2 3"><RigidBody type="Kinematic" velocity="5 0"/><BoxCollider/></object>
             <object name="Friend" position="0 9"><RigidBody type="Kinematic"/><BoxCollider group="4"/></object>
             <object name="Probe" position="-3 6"><RigidBody gravityScale="0" velocity="5 0"/>
               <CircleCollider isTrigger="true"/></object>)");
    listen("Zone");
    EXPECT_THAT(heardIn(60), ElementsAre("Zone enter Lift", "Zone enter Probe", "Zone exit Lift", "Zone exit Probe"));
}

TEST_F(ContactNoticeTest, SwitchingOffAndDestroyingEndATouch) {
    build(R"(<object name="Zone"><BoxCollider isTrigger="true"/></object>
             <object name="Ball"><RigidBody gravityScale="0"/><CircleCollider/></object>)");
    listen("Zone");
    listen("Ball");
    const auto enters = testing::UnorderedElementsAre("Zone enter Ball", "Ball enter Zone");
    const auto exits = testing::UnorderedElementsAre("Zone exit Ball", "Ball exit Zone");
    EXPECT_THAT(heardIn(60), enters);
    named("Zone").get<Collider>().setEnabled(false);
    EXPECT_THAT(heardIn(2), exits);
    named("Zone").get<Collider>().setEnabled(true);
    EXPECT_THAT(heardIn(2), enters);
    named("Zone").setActive(false);
    EXPECT_THAT(heardIn(2), exits);
    named("Zone").setActive(true);
    EXPECT_THAT(heardIn(2), enters);
    named("Ball").destroy();
    EXPECT_THAT(heardIn(2), ElementsAre("Zone exit Ball"));
}

// Both react inside the notice itself. The Wall still has to hear of the hit after the Shot has
// gone inactive; the inactive Shot then hears the end of the touch, and the destroyed Wall does
// not.
TEST_F(ContactNoticeTest, BothSidesHearOfAHitEvenIfTheFirstVanishesOnIt) {
    build(R"(<object name="Shot" position="-3 0"><RigidBody velocity="50 0"/><CircleCollider bounciness="1"/></object>
             <object name="Wall" scale="1 9"><BoxCollider/></object>)");
    listen("Shot").onEnter = [] { named("Shot").setActive(false); };
    listen("Wall").onEnter = [] { named("Wall").destroy(); };
    EXPECT_THAT(heardIn(10), ElementsAre("Shot hit Wall", "Wall hit Shot", "Shot part Wall"));
}

}  // namespace
}  // namespace tq

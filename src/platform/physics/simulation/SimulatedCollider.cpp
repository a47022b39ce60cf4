/*
 * Keeps the Box2D fixtures of one collider in line with its shape, its surface and the body it
 * belongs to. Before each step `prepareStep` looks up the hull if it has been forgotten, drops the
 * fixtures if the surface differs, and applies shapes that have changed. Each fixture carries a
 * pointer to its `SimulatedCollider`, which must therefore keep its address while it has fixtures.
 */
#include "platform/physics/simulation/SimulatedCollider.h"

#include "platform/physics/simulation/Numbers.h"
#include "platform/physics/simulation/World.h"

namespace tq {
namespace {

constexpr float greatestFriction = 100;

bool isSameKind(const b2Fixture* fixture, const SolidShape& shape) {
    return fixture->GetType() == baseOf(shape).GetType();
}

}  // namespace

SimulatedCollider& SimulatedCollider::of(b2Fixture& fixture) {
    return *reinterpret_cast<SimulatedCollider*>(fixture.GetUserData().pointer);
}

void SimulatedCollider::prepareStep(World& world) {
    // The search is not repeated until `forgetBody`, even if it yields no hull.
    if (!std::exchange(knowsBody_, true))
        findHull(world);
    if (!hull_)
        return;
    if (standsAlone_)
        hull_->chaseObject();
    const Surface surface{collider_.material, collider_.density, collider_.group, collider_.isTrigger};
    if (std::exchange(surface_, surface) != surface)
        removeFixtures();
    if (const auto shapes = shapes_.changedWithin(hull_->object()))
        setShapes(*shapes);
}

void SimulatedCollider::findHull(World& world) {
    const RigidBody* body = collider_.body();
    // The fixtures belong to the old hull's body, so they go before `hull_` is replaced.
    removeFixtures();
    standsAlone_ = !body;
    hull_ = body ? world.hullOf(*body) : std::make_shared<Hull>(world.box2D(), collider_.object(), b2_staticBody);
}

// Changed in place where possible: a fixture keeps its contacts, and what stands on a growing platform stands still.
void SimulatedCollider::setShapes(const std::vector<SolidShape>& shapes) {
    // Count and types must match in order: a polygon and a circle can take new sizes, but a third
    // shape means building anew.
    if (std::ranges::equal(fixtures_, shapes, isSameKind)) {
        for (std::size_t i = 0; i < shapes.size(); ++i)
            std::visit([&]<class T>(const T& shape) { *static_cast<T*>(fixtures_[i]->GetShape()) = shape; }, shapes[i]);
        hull_->noteReshaped();
        return;
    }
    destroyFixtures();
    for (const SolidShape& shape : shapes)
        addFixture(shape);
    hull_->noteNewFixtures();
}

void SimulatedCollider::addFixture(const SolidShape& shape) {
    b2FixtureDef definition;
    definition.shape = &baseOf(shape);
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    definition.friction = limited(surface_.material.friction, 0, greatestFriction);
    definition.restitution = limited(surface_.material.bounciness, 0, 1);
    // Fixtures with the same negative index never collide, while 0 leaves them to the ordinary
    // filter. Group 3 becomes -3. The mask keeps 15 bits to fit the type, so 32768 counts as no
    // group.
    definition.filter.groupIndex = static_cast<std::int16_t>(-(surface_.group & 0x7FFF));
    // Triggers make no contacts in Box2D, which would overlook kinematic bodies; see `Touches`.
    definition.isSensor = surface_.isTrigger;
    if (surface_.isTrigger)
        definition.filter.maskBits = 0;
    fixtures_.push_back(hull_->body().CreateFixture(&definition));
}

// Newest first, which is where Box2D starts to search its list.
void SimulatedCollider::destroyFixtures() {
    for (; !fixtures_.empty(); fixtures_.pop_back())
        hull_->body().DestroyFixture(fixtures_.back());
}

void SimulatedCollider::removeFixtures() {
    if (!fixtures_.empty())
        hull_->noteNewFixtures();
    destroyFixtures();
    // Without this, unchanged shapes would not be handed out again to rebuild the fixtures.
    shapes_.forgetFrame();
}

}  // namespace tq

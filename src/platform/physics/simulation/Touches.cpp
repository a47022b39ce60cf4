/*
 * Finds the pairs of colliders that touch in a step and tells the components on both sides of
 * enters, stays and exits. Solid pairs come from Box2D's contacts, both when they begin and from
 * the list after the step; pairs with a trigger come from overlap tests made here. Both kinds
 * gather in `found_`, one entry for each pair and kind, which `notify` compares with `announced_`.
 * `collect` must run before `notify`, which empties `found_`.
 */
#include "platform/physics/simulation/Touches.h"

#include "platform/physics/Collision.h"
#include "platform/physics/simulation/Numbers.h"
#include "platform/physics/simulation/Seams.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

namespace tq {
namespace {

template <class Visit>
void forFixturesNear(const SimulatedCollider& collider, const b2World& world, Visit visit) {
    struct Visitor : b2QueryCallback {
        Visit& visit;

        explicit Visitor(Visit& action) : visit(action) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
    } visitor(visit);

    // Needs at least one fixture, which `collect` checks. The box spans them all, so the query
    // also reports the collider's own fixtures; `oneNoticesOther` rules those out by their body.
    b2AABB box = collider.fixtures().front()->GetAABB(0);
    for (const b2Fixture* fixture : collider.fixtures())
        box.Combine(fixture->GetAABB(0));
    world.QueryAABB(&visitor, box);
}

bool overlap(const b2Fixture& a, const b2Fixture& b) {
    // The cheap test of the boxes spares most pairs the exact one. Child 0 is enough, as polygons,
    // circles and edges have just one.
    return b2TestOverlap(a.GetAABB(0), b.GetAABB(0)) &&
           b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(), b.GetBody()->GetTransform());
}

bool oneNoticesOther(const b2Fixture& a, const b2Fixture& b) {
    // Repeats the group rule for triggers, whose mask of 0 keeps Box2D from applying its own
    // filter to them. Two fixtures with index -3 ignore each other; 0 means no group.
    const int group = a.GetFilterData().groupIndex;
    return (a.IsSensor() || b.IsSensor()) && a.GetBody() != b.GetBody() &&
           (group == 0 || group != b.GetFilterData().groupIndex);
}

}  // namespace

void Touches::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Holds for this step only, as Box2D enables the contact again before the next call. The pair
    // is still reported, because `collect` asks only whether it is touching.
    if (onlyGrazesCorner(*contact))
        contact->SetEnabled(false);
}

void Touches::add(const SimulatedCollider& a, const SimulatedCollider& b, bool isTrigger, Vec2 point, Vec2 normal) {
    // The lower id goes first, so that a pair has one key whichever way round it is found. The
    // normal turns with the swap.
    if (a.id() > b.id())
        return add(b, a, isTrigger, point, -normal);
    const auto party = [](const SimulatedCollider& side) { return Party{side.collider(), side.hull()->object()}; };
    // Keeps the first entry: when several fixtures of a pair touch, later points and normals are
    // ignored.
    found_.try_emplace({a.id(), b.id(), isTrigger}, Touch{{party(a), party(b)}, point, normal});
}

void Touches::addContact(b2Contact& contact) {
    b2WorldManifold touch;
    contact.GetWorldManifold(&touch);
    // Fixture B goes first because Box2D's normal points from A to B, and a `Touch` has it from
    // the second party to the first.
    add(SimulatedCollider::of(*contact.GetFixtureB()), SimulatedCollider::of(*contact.GetFixtureA()), false,
        toVec2(touch.points[0]), toVec2(touch.normal));
}

void Touches::addOverlapsOf(const SimulatedCollider& mover, const b2World& world) {
    forFixturesNear(mover, world, [&](b2Fixture& near) {
        // The first fixture can speak for all, since a collider's fixtures share their body,
        // sensor flag and group.
        if (oneNoticesOther(*mover.fixtures().front(), near) &&
            std::ranges::any_of(mover.fixtures(), [&](const b2Fixture* own) { return overlap(*own, near); }))
            add(mover, SimulatedCollider::of(near), true, {}, {});
    });
}

void Touches::collect(b2World& world, const Roster<SimulatedCollider>& colliders) {
    // Adds the contacts that last. Those that begin and end within the step are known only through
    // `BeginContact`.
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext())
        if (contact->IsTouching())
            addContact(*contact);
    // Colliders that cannot move are found by those that can, so two unmoving ones never make a
    // trigger pair. Two movers find each other twice, which `add` absorbs.
    for (const SimulatedCollider& collider : colliders.present())
        if (!collider.fixtures().empty() && collider.hull()->canMove())
            addOverlapsOf(collider, world);
}

// Enters come first and stays last: a zone that counts is never empty while one part relieves another, and whatever
// an exit switches off, a lasting touch switches on again within the step.
void Touches::notify() {
    // Hooks may disable colliders and so change `announced_` midway, hence the loops run over
    // copies. If A and B were on before and B and C are found now, C enters, A exits and B stays.
    const std::map<Key, Touch> found = std::exchange(found_, {});
    const std::map<Key, Touch> before = announced_;
    const auto isStillOn = [](const Touch& touch) {
        return std::ranges::all_of(touch.parties, [](const Party& p) { return p.collider->isActiveAndEnabled(); });
    };
    for (const auto& [key, touch] : found)
        if (isStillOn(touch) && announced_.try_emplace(key, touch).second)
            send(Notice::Enter, key, touch);
    // The erasure fails for a pair that a hook has already ended through `endAllOf`, so its exit
    // is not sent twice.
    for (const auto& [key, touch] : before)
        if (!found.contains(key) && announced_.erase(key) > 0)
            send(Notice::Exit, key, touch);
    for (const auto& [key, touch] : found)
        if (before.contains(key) && isStillOn(touch))
            send(Notice::Stay, key, touch);
}

void Touches::endAllOf(const Collider& collider) {
    for (auto entry = announced_.begin(); entry != announced_.end();) {
        const auto& parties = entry->second.parties;
        if (std::ranges::none_of(parties, [&](const Party& party) { return party.collider.get() == &collider; })) {
            ++entry;
            continue;
        }
        const auto ended = announced_.extract(entry++);
        send(Notice::Exit, ended.key(), ended.mapped());
    }
}

void Touches::send(Notice notice, const Key& key, const Touch& touch) {
    constexpr std::array triggerHooks{&Component::onTriggerEnter, &Component::onTriggerStay, &Component::onTriggerExit};
    constexpr std::array collisionHooks{&Component::onCollisionEnter, &Component::onCollisionStay,
                                        &Component::onCollisionExit};
    const auto hook = static_cast<std::size_t>(notice);
    for (std::size_t side = 0; side < 2; ++side) {
        const Party& party = touch.parties.at(side);
        // Each side hears of the other's collider, with a normal that points towards itself.
        const Collision collision{*party.collider, *touch.parties.at(1 - side).collider, touch.point,
                                  side == 0 ? touch.normal : -touch.normal};
        const auto tell = [&](const SceneObject& object) {
            // A level that is being torn down must not take that for the rocket leaving its zones.
            if (notice == Notice::Exit && object.isBeingDestroyed())
                return;
            for (Component* listener : object.findAll<Component>())
                listener->guarded([&] {
                    key.isTrigger ? (listener->*triggerHooks.at(hook))(collision.other)
                                  : (listener->*collisionHooks.at(hook))(collision);
                });
        };
        tell(party.collider->object());
        // A collider on a child object is reported to its body's object too, but an object that is
        // both hears it once.
        if (party.bodyObject && party.bodyObject.get() != &party.collider->object())
            tell(*party.bodyObject);
    }
}

}  // namespace tq

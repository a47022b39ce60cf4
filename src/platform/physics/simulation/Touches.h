#pragma once

#include "platform/physics/simulation/Roster.h"
#include "platform/physics/simulation/SimulatedCollider.h"

#include <box2d/b2_world_callbacks.h>

#include <array>
#include <map>

namespace tq {

/// Knows which pairs of colliders touch, and sends the notices. It compares each step's pairs with those of the step
/// before, so neither the number of fixtures nor their coming and going shows.
class Touches : public b2ContactListener {
public:
    /// After the step.
    void collect(b2World& world, const Roster<SimulatedCollider>& colliders);
    void notify();

    /// Sends the exits of a collider that will be gone by the next step.
    void endAllOf(const Collider& collider);

private:
    struct Key {
        std::uint64_t firstId = 0;
        std::uint64_t secondId = 0;
        bool isTrigger = false;

        auto operator<=>(const Key&) const = default;
    };

    struct Party {
        Ref<Collider> collider;
        Ref<SceneObject> bodyObject;
    };

    struct Touch {
        std::array<Party, 2> parties;
        Vec2 point;
        Vec2 normal;  ///< From the second party to the first.
    };

    enum class Notice { Enter, Stay, Exit };

    void BeginContact(b2Contact* contact) override { addContact(*contact); }
    void PreSolve(b2Contact* contact, const b2Manifold*) override;

    void add(const SimulatedCollider& a, const SimulatedCollider& b, bool isTrigger, Vec2 point, Vec2 normal);
    void addContact(b2Contact& contact);
    void addOverlapsOf(const SimulatedCollider& mover, const b2World& world);
    static void send(Notice notice, const Key& key, const Touch& touch);

    std::map<Key, Touch> found_;      ///< In the running step.
    std::map<Key, Touch> announced_;  ///< Those that have had their enter, and not yet their exit.
};

}  // namespace tq

#pragma once

#include "platform/physics/simulation/ColliderShapes.h"
#include "platform/physics/simulation/Hull.h"

#include <box2d/b2_fixture.h>

namespace tq {

class World;

/// The fixtures of one collider, from its enabling to its disabling.
class SimulatedCollider {
public:
    using Owner = Collider;

    SimulatedCollider(Collider& collider, std::uint64_t id) : collider_(collider), id_(id), shapes_(collider) {}
    ~SimulatedCollider() { removeFixtures(); }

    static SimulatedCollider& of(b2Fixture& fixture);

    Collider& collider() const { return collider_; }
    ColliderShapes& shapes() { return shapes_; }

    /// Grows with each collider that is enabled.
    std::uint64_t id() const { return id_; }

    /// Null before the first step, and while the collider's body is not simulated.
    Hull* hull() const { return hull_.get(); }
    bool isInWorld() const { return hull_ != nullptr; }
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

    /// Makes the next step look for the collider's body again.
    void forgetBody() { knowsBody_ = false; }
    void prepareStep(World& world);

private:
    struct Surface {
        PhysicsMaterial material;
        float density = 0;
        int group = 0;
        bool isTrigger = false;

        bool operator==(const Surface&) const = default;
    };

    void findHull(World& world);
    void setShapes(const std::vector<SolidShape>& shapes);
    void addFixture(const SolidShape& shape);
    void destroyFixtures();
    void removeFixtures();

    Collider& collider_;
    std::uint64_t id_;
    std::shared_ptr<Hull> hull_;
    bool knowsBody_ = false;
    bool standsAlone_ = false;
    Surface surface_;
    ColliderShapes shapes_;
    std::vector<b2Fixture*> fixtures_;
};

}  // namespace tq

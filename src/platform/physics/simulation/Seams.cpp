/*
 * Judges a single contact by the faces of the firm shape. If the moving shape is clear of one of
 * them, stays clear through the next step, and is not being pushed along that face's normal, the
 * contact counts as a graze.
 */
#include "platform/physics/simulation/Seams.h"

#include "platform/scene/Time.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>

namespace tq {
namespace {

constexpr float leastClearance = 0.002f;

/// The cosine above which two normals count as the same face.
constexpr float sameFace = 0.98f;

/// How far a fixture reaches in a direction of the world, without its skin.
float reachOf(const b2Fixture& fixture, b2Vec2 direction) {
    b2DistanceProxy corners;
    corners.Set(fixture.GetShape(), 0);
    const b2Body& body = *fixture.GetBody();
    const b2Vec2 farthest = body.GetWorldPoint(corners.GetSupportVertex(body.GetLocalVector(direction)));
    // Box2D treats a circle as one point with a radius, so the radius is its real size and is
    // added. For the other shapes it is only skin.
    return b2Dot(farthest, direction) + (fixture.GetType() == b2Shape::e_circle ? corners.m_radius : 0);
}

template <class Test>
bool anyFaceNormal(const b2Shape& shape, Test test) {
    if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        return std::any_of(polygon.m_normals, polygon.m_normals + polygon.m_count, test);
    }
    // A circle has no faces, so a contact with a firm circle is never taken for a graze.
    if (shape.GetType() != b2Shape::e_edge)
        return false;
    const auto& edge = static_cast<const b2EdgeShape&>(shape);
    b2Vec2 along = edge.m_vertex2 - edge.m_vertex1;
    along.Normalize();
    // An edge counts as a box without thickness: both sides and both ends are faces.
    return test(along) || test(-along) || test(along.Skew()) || test(-along.Skew());
}

}  // namespace

bool onlyGrazesCorner(b2Contact& contact) {
    const bool firstMoves = contact.GetFixtureA()->GetBody()->GetType() == b2_dynamicBody;
    const b2Fixture& moving = *(firstMoves ? contact.GetFixtureA() : contact.GetFixtureB());
    const b2Fixture& firm = *(firstMoves ? contact.GetFixtureB() : contact.GetFixtureA());
    // Reached with a dynamic firm body only if both are dynamic; such contacts are left as they
    // are.
    if (firm.GetBody()->GetType() == b2_dynamicBody)
        return false;

    b2WorldManifold touch;
    contact.GetWorldManifold(&touch);
    // Box2D's normal points from fixture A to B; `push` points from the firm shape to the moving
    // one.
    const b2Vec2 push = firstMoves ? -touch.normal : touch.normal;
    const b2Vec2 velocity = moving.GetBody()->GetLinearVelocityFromWorldPoint(touch.points[0]) -
                            firm.GetBody()->GetLinearVelocityFromWorldPoint(touch.points[0]);
    return anyFaceNormal(*firm.GetShape(), [&](b2Vec2 ownNormal) {
        const b2Vec2 normal = firm.GetBody()->GetWorldVector(ownNormal);
        // The moving shape's lowest point along the normal minus the firm one's highest: 1.01
        // above a face at 1 gives 0.01. Approaching at 0.2 per second with a step of 0.02 uses up
        // 0.004, and the remaining 0.006 still exceeds `leastClearance`.
        const float clearance = -reachOf(moving, -normal) - reachOf(firm, normal);
        const float approach = std::max(0.f, -b2Dot(velocity, normal)) * Time::fixedDeltaTime;
        return b2Dot(normal, push) < sameFace && clearance - approach > leastClearance;
    });
}

}  // namespace tq

#include "playtest/pilot/control/Trajectory.h"

#include <array>

namespace tq {
namespace {

constexpr float sampleInterval = 0.05f;
constexpr float spacing = 0.25f;

// Accelerations that leave the engines enough in hand for corrections.
constexpr float sideways = 4.5f;
constexpr float upwards = 7;
constexpr float downwards = 4.5f;

/// The rocket needs about a second to lean into an acceleration, so each sample is blended with this many on either
/// side.
constexpr int blendReach = 16;
constexpr float blendSeconds = blendReach * sampleInterval;

struct PathPoint {
    Vec2 position;
    const Waypoint* towards;
    float speed = 0;
    float turnLoad = 0;  ///< The share of its means that the turn takes at a speed of 1.
};

float accelerationLimit(Vec2 direction, float agility) {
    const Vec2 limits(sideways, direction.y > 0 ? upwards : downwards);
    return agility / std::max(glm::length(direction / limits), 0.01f);
}

/// Adds points along the parabola that leads from the path's end to `end`, pulled towards `corner`.
void addCurve(std::vector<PathPoint>& path, Vec2 corner, Vec2 end, const Waypoint& before, const Waypoint& after) {
    const Vec2 start = path.back().position;
    const float length = glm::distance(start, corner) + glm::distance(corner, end);
    if (length < 0.01f)
        return;
    const int count = std::max(2, roundToInt(length / spacing));
    for (int i = 1; i <= count; ++i) {
        const float t = float(i) / float(count);
        path.push_back(
            {glm::mix(glm::mix(start, corner, t), glm::mix(corner, end, t), t), t <= 0.5f ? &before : &after});
    }
}

std::vector<PathPoint> roundedPath(Vec2 start, std::span<const Waypoint> waypoints) {
    std::vector<PathPoint> path{{start, waypoints.data()}};
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const Waypoint& here = waypoints[i];
        const Waypoint& next = waypoints[std::min(i + 1, waypoints.size() - 1)];
        const Vec2 back = path.back().position - here.position;
        const Vec2 onward = next.position - here.position;
        const float reach = std::min({here.radius, glm::length(back), glm::length(onward) / 2});
        const Vec2 entry = here.position + normalized(back) * reach;
        addCurve(path, (path.back().position + entry) / 2.f, entry, here, here);
        addCurve(path, here.position, here.position + normalized(onward) * reach, here, next);
    }
    return path;
}

void limitByTurns(std::vector<PathPoint>& path) {
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        PathPoint& point = path[i];
        const Vec2 in = point.position - path[i - 1].position;
        const Vec2 out = path[i + 1].position - point.position;
        const Vec2 bend = normalized(out) - normalized(in);
        const float curvature = glm::length(bend) / std::max((glm::length(in) + glm::length(out)) / 2, 1e-4f);
        point.turnLoad = curvature / accelerationLimit(normalized(bend), point.towards->agility);
        point.speed = std::min(point.towards->speed, 1 / std::sqrt(std::max(point.turnLoad, 1e-6f)));
    }
}

/// Lowers `far`'s speed to what can be reached from `near`'s; run backwards, that is the speed it can brake from.
void limitByNeighbour(const PathPoint& near, PathPoint& far) {
    constexpr float leastShare = 0.3f;
    const Vec2 way = far.position - near.position;
    const float turning = near.turnLoad * near.speed * near.speed;
    const float share = std::max(leastShare, std::sqrt(std::max(0.f, 1 - turning * turning)));
    const float acceleration = share * accelerationLimit(normalized(way), far.towards->agility);
    far.speed = std::min(far.speed, std::sqrt(near.speed * near.speed + 2 * acceleration * glm::length(way)));
}

void assignSpeeds(std::vector<PathPoint>& path, float startSpeed) {
    limitByTurns(path);
    path.front().speed = startSpeed;
    path.back().speed = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        limitByNeighbour(path[i - 1], path[i]);
    for (std::size_t i = path.size() - 1; i > 0; --i)
        limitByNeighbour(path[i], path[i - 1]);
}

/// The path's points at even times.
std::vector<PathPoint> timed(const std::vector<PathPoint>& path) {
    std::vector<PathPoint> points;
    float time = 0;  // Since the point at hand.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const PathPoint& from = path[i];
        const PathPoint& to = path[i + 1];
        const float length = glm::distance(from.position, to.position);
        const float duration = 2 * length / std::max(from.speed + to.speed, 0.05f);
        for (; time < duration; time += sampleInterval) {
            const float covered = (from.speed + (to.speed - from.speed) * time / duration / 2) * time;
            points.push_back({lerpClamped(from.position, to.position, covered / length), to.towards});
        }
        time -= duration;
    }
    points.push_back(path.back());
    return points;
}

}  // namespace

Trajectory::Trajectory(Vec2 start, Vec2 velocity, std::span<const Waypoint> waypoints) {
    // A rocket under way keeps its course at first, for as far as it would take to stop.
    constexpr float leastSpeedToKeep = 1;
    std::vector<Waypoint> course(waypoints.begin(), waypoints.end());
    const float speed = glm::length(velocity) > leastSpeedToKeep ? glm::length(velocity) : 0;
    const Vec2 drift = normalized(velocity) * speed;
    const Vec2 origin = start + drift * blendSeconds;
    if (speed > 0) {
        Waypoint runOut = course.front();
        runOut.radius = speed * speed / (2 * accelerationLimit(-drift / speed, runOut.agility));
        runOut.position = origin + drift / speed * runOut.radius;
        runOut.speed = speed;
        course.insert(course.begin(), runOut);
    }

    std::vector<PathPoint> path = roundedPath(origin, course);
    assignSpeeds(path, speed);
    const std::vector<PathPoint> points = timed(path);

    const int count = int(points.size());
    const auto pointAt = [&](int index) { return points[std::size_t(clampTo(index, 0, count - 1))]; };
    for (int index = -blendReach; index < count + blendReach; ++index) {
        Vec2 sum;
        for (int offset = 1 - blendReach; offset < blendReach; ++offset) {
            const Vec2 beforeOrigin = drift * (float(std::min(index + offset, 0)) * sampleInterval);
            sum += (pointAt(index + offset).position + beforeOrigin - pointAt(index).position) *
                   float(blendReach - std::abs(offset));
        }
        samples_.push_back(
            {pointAt(index).position + sum / float(blendReach * blendReach), pointAt(index).towards->line});
    }
}

float Trajectory::duration() const {
    return float(samples_.size() - 1) * sampleInterval;
}

Vec2 Trajectory::at(float time) const {
    if (samples_.size() == 1 || time >= duration())
        return samples_.back().position;
    // Before the start it goes on in a straight line, so that speeds can be taken there too.
    const float place = time / sampleInterval;
    const auto index = std::min(std::size_t(std::max(place, 0.f)), samples_.size() - 2);
    return glm::mix(samples_[index].position, samples_[index + 1].position, place - float(index));
}

int Trajectory::lineAt(float time) const {
    return samples_[std::min(std::size_t(std::max(time, 0.f) / sampleInterval), samples_.size() - 1)].line;
}

}  // namespace tq

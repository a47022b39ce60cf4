/*
 * Chooses the engines for the coming decision by a beam search over the whole horizon. targetsFor
 * turns the outlook's goals into attitudes, and steer grows sequences of engine choices through
 * the flight model. Judge ranks them by the cost so far plus an estimate of the cost to come,
 * which rests on the matrices of two ErrorSystems. Nothing is kept between calls, so each decision
 * searches afresh from the motion it is given.
 */
#include "playtest/pilot/control/Steering.h"

namespace tq {
namespace {

// A full beam grows to 160 candidates in each decision before it is cut back to 40.
constexpr std::size_t beamWidth = 40;
constexpr std::array<Engines, 4> choices{{{false, false}, {true, true}, {true, false}, {false, true}}};

constexpr float steepestWantedTilt = 50 * degToRad;
// Five degrees more than the steepest wanted tilt, so that overshooting a little costs nothing
// extra.
constexpr float steepestSafeTilt = 55 * degToRad;
constexpr float wallMargin = 0.9f;
constexpr float grazingMargin = 0.25f;

/// Beyond this, being further off makes the way back no more hurried.
constexpr float largestFeltError = 3;

/// What a squared error costs in each decision.
struct Weights {
    float position = 1;
    float sideSpeed = 0.3f;
    float climbSpeed = 0.15f;
    float tilt = 2;
    float spin = 0.4f;
    float wall = 12;
    float steepness = 200;
};

/// Thrust along the nose moves the rocket at once, but sideways it must turn first. So errors are taken across and
/// along the wanted thrust, each as a linear system: (place, speed, tilt, spin) and (place, speed).
struct ErrorSystem {
    Mat4 step;  ///< From one decision to the next.
    Vec4 control;
    Vec4 weights;
    float controlWeight;

    /// The matrix P for which e·Pe is all that the error e will yet cost, by iterating the Riccati equation.
    Mat4 costToGo() const {
        constexpr int iterations = 40;
        Mat4 stage(0);
        for (int i = 0; i < 4; ++i)
            stage[i][i] = weights[i];
        Mat4 cost = stage;
        for (int i = 0; i < iterations; ++i) {
            // One step of the recursion P = Q + AᵀPA - ggᵀ / (r + b·Pb), with g = AᵀPb. Forty of
            // them look 4 seconds ahead.
            const Vec4 gain = glm::transpose(step) * (cost * control);
            cost = stage + glm::transpose(step) * cost * step -
                   glm::outerProduct(gain, gain) / (controlWeight + glm::dot(control, cost * control));
        }
        // Judge::rate charges for the present error itself, so that share is taken out to avoid
        // counting it twice.
        return cost - stage;
    }
};

ErrorSystem acrossSystem(const FlightModel& model, const Weights& weights, float thrust) {
    constexpr float dt = decisionInterval;
    Mat4 step(1);
    // The first index is the column: step[1][0] is what speed adds to place. For small tilts the
    // sideways push is thrust times tilt, so with a thrust of 9.81 a tilt of 0.1 adds about 0.098
    // to the speed in one decision.
    step[1][0] = dt;
    step[2][0] = thrust * dt * dt / 2;
    step[2][1] = thrust * dt;
    step[3][1] = thrust * dt * dt / 2;
    step[3][2] = dt;
    step[3][3] = 1 - model.spinDrag * dt;
    const Vec4 control = Vec4(0, 0, dt * dt / 2, dt) * model.torque;
    return {step, control, {weights.position, weights.sideSpeed, weights.tilt, weights.spin}, 2.5f};
}

ErrorSystem alongSystem(const Weights& weights) {
    constexpr float dt = decisionInterval;
    Mat4 step(1);
    step[1][0] = dt;
    // The last two entries have neither weight nor control, so their cost stays 0. They are there
    // to let both systems share one type.
    return {step, {dt * dt / 2, dt, 0, 0}, {weights.position, weights.climbSpeed, 0, 0}, 0.03f};
}

/// A goal, with the attitude that flying it takes.
struct Target {
    Goal goal;
    float tilt = 0;
    float spin = 0;
    Vec2 along;
    Vec2 across;  ///< Where a further counter-clockwise tilt pushes.
};

float tiltOf(Vec2 nose) {
    // The inverse of the nose direction (-sin, cos): a nose pointing to the left, (-1, 0), is a
    // tilt of +90 degrees.
    return std::atan2(-nose.x, nose.y);
}

/// Where the nose points in a hover. Under an updraft or without weight the rocket still stays the right way up.
Vec2 hoverDirection(const FlightModel& model) {
    constexpr float leastWeight = 6;
    // A pull of (3, -9.81) leans the nose about 17 degrees to the left, against the push. An
    // updraft of (0, 5) still gives (0, 1), because the weight is taken as at least 6.
    return normalized(Vec2(-model.pull.x, std::max(-model.pull.y, leastWeight)));
}

float turnBetween(float from, float to) {
    // Takes the short way round: from 170 to -170 degrees the difference is -340, which becomes
    // 20.
    const float turn = to - from;
    return std::abs(turn) <= pi ? turn : std::remainder(turn, 2 * pi);
}

std::array<Target, horizon> targetsFor(const FlightModel& model, const Outlook& outlook) {
    constexpr float leastThrust = 4;  // Turning takes thrust, so the nose stays against the pull even while sinking.
    const Vec2 up = hoverDirection(model);
    const float upright = tiltOf(up);
    std::array<Target, horizon> targets;
    for (std::size_t k = 0; k < horizon; ++k) {
        const Goal& goal = outlook.goals[k];
        // The thrust that is left to supply once pull and drag have done their part. In a hover
        // that is (0, 9.81). A goal that accelerates downwards at 9 needs just 0.81, which the
        // next line raises to 4.
        Vec2 thrust = goal.acceleration - model.pull + model.drag * goal.velocity;
        thrust += up * std::max(0.f, leastThrust - glm::dot(thrust, up));
        const float tilt =
            upright + clampTo(turnBetween(upright, tiltOf(thrust)), -steepestWantedTilt, steepestWantedTilt);
        const Vec2 along(-std::sin(tilt), std::cos(tilt));
        targets[k] = {goal, tilt, 0, along, {-along.y, along.x}};
    }
    for (std::size_t k = 0; k < horizon; ++k) {
        // In the middle the spin comes from the tilts on both sides, 0.2 s apart. At the two ends
        // one neighbour is missing, and the difference spans 0.1 s.
        const std::size_t before = k == 0 ? 0 : k - 1;
        const std::size_t after = std::min<std::size_t>(k + 1, horizon - 1);
        const float spin = (targets[after].tilt - targets[before].tilt) / (float(after - before) * decisionInterval);
        targets[k].spin = clampTo(spin, -1.f, 1.f);
    }
    return targets;
}

struct Candidate {
    Motion motion;
    float cost = 0;  ///< So far.
    float rank = 0;  ///< With what is still to come.
    std::size_t parent = 0;
    Engines engines;
};

class Judge {
public:
    Judge(const FlightModel& model, const Motion& now, const Outlook& outlook)
        : outlook_(outlook), targets_(targetsFor(model, outlook)), upright_(tiltOf(hoverDirection(model))) {
        // Near the ground, speed and an upright attitude count for more than the exact place. The
        // weights have to change before the matrices below are built from them.
        if (outlook.touchingDown) {
            weights_.sideSpeed = 0.8f;
            weights_.climbSpeed = 2;
            weights_.tilt = 10;
        }
        // Tilting moves the rocket sideways only through thrust, so a pull near zero would leave
        // the system with no way to correct its place. Hence the floor of 6.
        across_ = acrossSystem(model, weights_, std::max(glm::length(model.pull), 6.f)).costToGo();
        along_ = alongSystem(weights_).costToGo();
        const Vec2 error = now.position + now.velocity * decisionInterval - outlook.goals[0].position;
        // The part of the error beyond 3 units, which rate subtracts from each place. Being 10
        // units off thus feels like 3, in the same direction. It is fixed for the whole search, so
        // candidates are compared on equal terms.
        unfelt_ = normalized(error) * std::max(0.f, glm::length(error) - largestFeltError);
    }

    void rate(Candidate& candidate, std::size_t k) const {
        const Motion& motion = candidate.motion;
        const Target& target = targets_[k];
        const Vec2 place = motion.position - target.goal.position - unfelt_;
        const Vec2 speed = motion.velocity - target.goal.velocity;
        const Vec4 across(glm::dot(place, target.across), glm::dot(speed, target.across),
                          turnBetween(target.tilt, motion.tilt), motion.spin - target.spin);
        const Vec4 along(glm::dot(place, target.along), glm::dot(speed, target.along), 0, 0);
        // Measured from the hover attitude and not from the target, so a steep goal does not
        // excuse a steep rocket.
        const float tooSteep = std::max(0.f, std::abs(turnBetween(upright_, motion.tilt)) - steepestSafeTilt);

        // `cost` comes in as the parent's total and grows here, so a candidate must be rated
        // exactly once. `rank` is replaced and not passed on to its children.
        candidate.cost +=
            glm::dot(across * across, {weights_.position, weights_.sideSpeed, weights_.tilt, weights_.spin}) +
            weights_.position * along.x * along.x + weights_.climbSpeed * along.y * along.y +
            weights_.steepness * tooSteep * tooSteep + weights_.wall * crowding(motion, k);
        candidate.rank = candidate.cost + glm::dot(across, across_ * across) + glm::dot(along, along_ * along);
    }

private:
    float crowding(const Motion& motion, std::size_t k) const {
        // This is also the case when the route has switched avoidance off, as the pilot then looks
        // for no walls.
        if (outlook_.walls[k].empty())
            return 0;
        const Vec2 right(std::cos(motion.tilt), std::sin(motion.tilt));
        const Vec2 nose(-right.y, right.x);
        float sum = 0;
        for (const Wall& wall : outlook_.walls[k]) {
            // `wall.spot` is given in the rocket's own axes, so it moves with the candidate's
            // place and tilt.
            const Vec2 spot = motion.position + right * wall.spot.x + nose * wall.spot.y;
            const float gap = glm::dot(spot - wall.point, wall.normal);
            // A gap of 0.45 gives an unease of 0.5 and adds 0.125. At 0.1 the alarm joins in with
            // 0.6, and the sum is about 0.70 + 0.72. A negative gap, behind the surface, costs
            // still more.
            const float unease = std::max(0.f, 1 - gap / wallMargin);
            const float alarm = std::max(0.f, 1 - gap / grazingMargin);
            sum += unease * unease * unease + 2 * alarm * alarm;
        }
        return sum;
    }

    const Outlook& outlook_;
    std::array<Target, horizon> targets_;
    float upright_;
    Weights weights_;
    Mat4 across_;
    Mat4 along_;
    Vec2 unfelt_;
};

}  // namespace

Plan steer(const FlightModel& model, const Motion& now, const Outlook& outlook) {
    const Judge judge(model, now, outlook);
    std::array<std::vector<Candidate>, horizon + 1> beams;
    beams[0] = {{now}};
    for (std::size_t k = 0; k < horizon; ++k) {
        std::vector<Candidate>& next = beams[k + 1];
        next.reserve(beams[k].size() * choices.size());
        for (std::size_t parent = 0; parent < beams[k].size(); ++parent) {
            const Candidate& from = beams[k][parent];
            for (const Engines engines : choices) {
                next.push_back({model.after(from.motion, engines, decisionInterval), from.cost, 0, parent, engines});
                judge.rate(next.back(), k);
            }
        }
        if (next.size() > beamWidth) {
            // Puts the 40 lowest ranks in front, in no particular order. `parent` is an index into
            // the beam before, which is no longer changed, so the cut does not break the links.
            std::ranges::nth_element(next, next.begin() + beamWidth, {}, &Candidate::rank);
            next.resize(beamWidth);
        }
    }

    Plan plan;
    const Candidate* best = &*std::ranges::min_element(beams[horizon], {}, &Candidate::rank);
    // Follows the parents back from the best end. The last pass is k = 0, so `plan.engines` ends
    // up as the first choice of the sequence, the one to act on now.
    for (std::size_t k = horizon; k-- > 0; best = &beams[k][best->parent]) {
        plan.motions[k] = best->motion;
        plan.engines = best->engines;
    }
    return plan;
}

}  // namespace tq

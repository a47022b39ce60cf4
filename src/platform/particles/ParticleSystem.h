#pragma once

#include "platform/particles/ParticleSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace tq {

enum class WithChildren { No, Yes };

/// What a particle looks like when it has neither a `sprite` nor a `mesh`: a flat polygon, or a shaded cube.
enum class ParticleForm { Square, Triangle, Diamond, Pentagon, Hexagon, Disc, Cube };

/// Emits, moves and draws particles in game time. Switching it or its object off removes them and stops it.
///
///     <ParticleSystem emissionRate="60" direction="-90" spread="8" startSpeed="9 12" startLifetime="0.3 0.5"
///                     startSize="0.6" sizeOverLifetime="0 1, 1 0" colorOverLifetime="#FFFFFF, #FF704000"
///                     form="Hexagon" sortingLayer="Effects">
///       <burst time="0" count="20"/>
///     </ParticleSystem>
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    bool playOnAwake = true;  ///< Plays whenever it is switched on.
    bool prewarm = false;     ///< Begins as if it had long been playing.
    bool destroyWhenDone = false;

    /// These other systems emit `emitOnDeathCount` particles where one of this system's dies, and `trailRate` a
    /// second along its way. They should be in world space; `inheritColor` tints theirs with this particle's.
    std::vector<Ref<ParticleSystem>> emitOnDeath;
    int emitOnDeathCount = 1;
    Ref<ParticleSystem> trail;
    float trailRate = 30;
    bool inheritColor = false;

    ParticleForm form = ParticleForm::Square;
    Sprite sprite;
    MeshPtr mesh;         ///< Scaled by the particle's size. Without colours, `channels` may hold (r, g) and (b, a).
    Vec2 aspect{1};       ///< Multiplies the size along the particle's own x and y.
    float stretch = 0;    ///< Above 0, x lies along the velocity and grows by the way of this many seconds.
    bool tumble = false;  ///< Turns about an axis of its own in space, not about z.

    /// Starts a stopped or stopping system, resumes a paused one, and leaves a playing one alone.
    void play(WithChildren children = WithChildren::Yes);
    void pause(WithChildren children = WithChildren::Yes);

    /// Ends emission; the particles live out their time.
    void stop(WithChildren children = WithChildren::Yes);
    void clear(WithChildren children = WithChildren::Yes);

    /// Runs on by `seconds` at once, from a fresh start if `restart`, and leaves the system paused.
    void simulate(float seconds, WithChildren children = WithChildren::Yes, bool restart = true);

    /// Emits at once, whatever the state.
    void emit(int count);

    /// A system is playing for as long as it emits, and stopped from then on, even while its last particles live.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    Bounds worldBounds() const override;
    void draw(Painter& painter) override;
    void fields(Fields& f) override;

private:
    friend class ParticleUpdater;

    enum class State { Stopped, Playing, Paused };

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        float spin = 0;
        float seed = 0;  ///< 0..1; sets it apart in turbulence, twinkle and tumble.
    };

    /// The pose from which particles leave, in the particles' space.
    struct Emitter {
        Mat4 placement;
        Quat rotation;
        Vec3 velocity;
        Color tint;
    };

    void onEnable() override;
    void onDisable() override;

    template <class Action>
    void forSystems(WithChildren children, Action action);
    void begin();
    void fastForward(float seconds);
    void advance(float seconds);
    void moveParticles(float seconds);
    void feedOtherSystems(const Particle& particle, float seconds);
    void emitOverTime(float seconds, Vec3 travel);
    int burstCountBetween(double from, double to) const;
    void emitAt(Vec3 worldPosition, int count, Color tint);
    Emitter emitter() const;
    void spawn(const Emitter& from, float age, Vec3 shift);
    Vec3 pointInShape(Random& random) const;
    void includeInBounds(const Particle& particle);
    Color colorOf(const Particle& particle) const;
    Mat4 placementOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    Bounds bounds_;  ///< Of the particles, in their space.
    State state_ = State::Stopped;
    bool emitsWhenResumed_ = false;
    bool hasPlayed_ = false;
    bool justBegun_ = false;
    bool listed_ = false;
    double playTime_ = 0;
    float emissionOwed_ = 0;
    Vec3 lastPosition_;
    Vec3 objectVelocity_;
};

}  // namespace tq

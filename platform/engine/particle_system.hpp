#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/component.hpp"

namespace engine {

/// One live particle, in world space.
struct Particle {
    glm::vec3 position{0, 0, 0};
    glm::vec3 velocity{0, 0, 0};
    float startLifetime = 0;
    float remainingLifetime = 0;
};

/// A burst of particles emitted when the playback time reaches `time` (every cycle when
/// looping).
struct ParticleBurst {
    float time = 0;
    int count = 0;

    void Fields(FieldVisitor& visit);
};

/// Emits particles at its object's position, moving along its forward at `startSpeed`, for
/// `duration` seconds (again and again when looping), at `rateOverTime` per second plus its
/// bursts. Particles live `startLifetime` seconds. Simulates on the scaled game clock in
/// Update, deterministically (no random spread). Play, Stop and Clear act on the systems of
/// the whole subtree unless told otherwise.
class ParticleSystem : public Component {
public:
    enum class StopBehavior {
        /// Emission stops; live particles run out their lifetime.
        StopEmitting,
        StopEmittingAndClear,
    };

    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    int maxParticles = 1000;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;

    /// Starts emitting from the current playback time (from 0 when a run had ended).
    void Play(bool withChildren = true);
    /// Stops emitting and rewinds the playback time to 0.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// Emits `count` particles at once, playing or not.
    void Emit(int count);

    /// Playing: emitting, or a stopped run whose particles still live.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    /// Live particles, or more to come.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }

    /// Seconds into the current cycle, in [0, duration].
    float time() const { return time_; }
    void SetTime(float seconds);

    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Copies the live particles into `out` (resized to fit); returns their number.
    int GetParticles(std::vector<Particle>& out) const;
    /// Replaces the live particles (up to `maxParticles`).
    void SetParticles(const std::vector<Particle>& particles);

    void Fields(FieldVisitor& visit) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    /// Emission between playback times `from` and `to` of one cycle.
    void EmitBetween(float from, float to, float dt);

    std::vector<Particle> particles_;
    float time_ = 0;
    float pending_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine

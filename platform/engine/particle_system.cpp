/*
 * Runs a particle emitter as a small state machine stepped by Update. Play and Stop switch
 * emission, while the playing flag outlasts it until the last particle dies. Each step first ages
 * and moves the live particles, then cuts the elapsed time at cycle ends and passes each piece to
 * EmitBetween, which turns rate and bursts into a whole count for Emit.
 */
#include "platform/engine/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"

namespace engine {

void ParticleBurst::Fields(FieldVisitor& visit) {
    visit("time", time);
    visit("count", count);
}

void ParticleSystem::Fields(FieldVisitor& visit) {
    visit("duration", duration);
    visit("looping", looping);
    visit("playOnAwake", playOnAwake);
    visit("startLifetime", startLifetime);
    visit("startSpeed", startSpeed);
    visit("maxParticles", maxParticles);
    visit("rateOverTime", rateOverTime);
    visit("bursts", bursts);
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) {
        return {this};
    }
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) {
        if (system->emitting_) {
            continue;
        }
        // A run that ended leaves its time at the duration, where no room to emit remains, so it
        // starts over; an earlier time is resumed.
        if (system->time_ >= system->duration) {
            system->time_ = 0;
        }
        system->playing_ = true;
        system->emitting_ = true;
        system->pending_ = 0;
    }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* system : Targets(withChildren)) {
        system->emitting_ = false;
        system->time_ = 0;
        system->pending_ = 0;
        if (behavior == StopBehavior::StopEmittingAndClear) {
            system->particles_.clear();
        }
        // Surviving particles keep the system playing; Update drops the flag once they have died.
        system->playing_ = !system->particles_.empty();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) {
        system->particles_.clear();
        if (!system->emitting_) {
            system->playing_ = false;
        }
    }
}

void ParticleSystem::SetTime(float seconds) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    time_ = std::clamp(seconds, 0.0f, std::max(duration, 0.0f));
}

void ParticleSystem::Emit(int count) {
    // Most steps of a running system emit nothing: the object's placement is not asked for.
    if (count <= 0 || static_cast<int>(particles_.size()) >= maxParticles) {
        return;
    }
    const glm::vec3 origin = transform().position();
    const glm::vec3 velocity = transform().forward() * startSpeed;
    // Particles over the limit are dropped, not saved for a later step.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        particles_.push_back({origin, velocity, startLifetime, startLifetime});
    }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.assign(particles_.begin(), particles_.end());
    return static_cast<int>(out.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
    // A negative maxParticles counts as 0 here, as the cast to an unsigned type would otherwise
    // make it huge.
    const std::size_t count =
        std::min(particles.size(), static_cast<std::size_t>(std::max(maxParticles, 0)));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(count));
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::EmitBetween(float from, float to, float dt) {
    // The fraction carries over between steps: at 10 per second and a dt of 0.25, the first step
    // has 2.5, emits 2 and keeps 0.5, and the next has 3.0 and emits 3.
    pending_ += rateOverTime * dt;
    const float whole = std::floor(pending_);
    pending_ -= whole;
    int count = static_cast<int>(whole);
    // The range includes its start but not its end, so a burst on the border of two steps fires
    // once, in the later one. The end counts only when it reaches the duration, since no later
    // step of the cycle would take it.
    for (const ParticleBurst& burst : bursts) {
        // A burst at the start of a cycle fires on the cycle's first step.
        if (burst.time >= from && (burst.time < to || (burst.time == to && to >= duration))) {
            count += burst.count;
        }
    }
    Emit(count);
}

void ParticleSystem::Update() {
    // Nothing alive and nothing to emit: a step changes nothing but the playing flag.
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
        return;
    }
    const float dt = engine().time().deltaTime();
    // Done before emission, so that new particles start at the origin with their full lifetime.
    for (Particle& particle : particles_) {
        particle.remainingLifetime -= dt;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.remainingLifetime <= 0; });

    float left = emitting_ ? dt : 0.0f;
    // A step may span cycles: at time 4.75 of 5 with 0.5 left, 0.25 is emitted up to the end, the
    // time wraps to 0 and the other 0.25 opens the next cycle.
    while (left > 0 && emitting_) {
        const float room = std::max(duration - time_, 0.0f);
        if (left < room) {
            EmitBetween(time_, time_ + left, left);
            time_ += left;
            break;
        }
        EmitBetween(time_, duration, room);
        left -= room;
        // Looping needs a positive duration: with none, room would stay 0, left would not shrink
        // and the loop would not end.
        if (looping && duration > 0) {
            time_ = 0;
        } else {
            time_ = std::max(duration, 0.0f);
            emitting_ = false;
        }
    }
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
    }
}

}  // namespace engine

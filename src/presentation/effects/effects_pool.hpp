#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace di {
class Container;
}

namespace engine {
class Engine;
class ParticleSystem;
}  // namespace engine

namespace tween {
class TweenManager;
}

namespace View::Behaviors {

// Short particle effects kept for reuse, one stack of idle copies per effect id (the
// template's name by default), so that repeated effects cost no instantiation. The first
// request of an id makes the copy it hands out and ReserveNum idle ones.
class EffectsPool : public engine::Component {
public:
    static constexpr int ReserveNum = 5;

    // The pool of `engine` injected last; nullptr when it has none (or they are gone). Each
    // running game has its own: a pool of another engine is never handed out.
    static EffectsPool* Instance(const engine::Engine& engine);

    using ConstructDeps = di::Deps<di::Container, tween::TweenManager>;
    void Construct(di::Container& container, tween::TweenManager& tweens);

    engine::ParticleSystem& GetParticle(const engine::ParticleSystem& effect,
                                        const glm::vec3& position, const glm::quat& rotation,
                                        bool autoReturn);
    // A playing copy of `effect` at the given world position and rotation. With `autoReturn`
    // the copy goes back to the pool after the system's duration.
    engine::ParticleSystem& GetParticle(const std::string& id, const engine::ParticleSystem& effect,
                                        const glm::vec3& position, const glm::quat& rotation,
                                        bool autoReturn);
    // Puts a copy in use back, stopped and cleared, on the id's stack; a manual return cancels
    // its automatic one. A copy that is not in use (returned already) is ignored.
    void ReturnParticle(const std::string& id, engine::ParticleSystem& system);

    // Idle copies of `id`.
    int IdleCount(const std::string& id) const;
    bool IsInUse(const engine::ParticleSystem& system) const;

protected:
    void OnDestroy() override;

private:
    void Activate(const std::string& id, engine::ParticleSystem& system, const glm::vec3& position,
                  const glm::quat& rotation, bool autoReturn);
    void PushIdle(const std::string& id, engine::ParticleSystem& system);

    // When it was injected, in the order of every injection; 0 before, and once it is gone.
    std::uint64_t _injected = 0;

    std::unordered_map<std::string, std::vector<engine::WeakRef<engine::ParticleSystem>>> _pool;
    std::unordered_map<const engine::ParticleSystem*, std::string> _usedParticles;
    di::Container* _diContainer = nullptr;
    tween::TweenManager* _tweens = nullptr;
};

}  // namespace View::Behaviors

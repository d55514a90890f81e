/*
 * Lends out playing particle copies and takes them back for reuse. A copy is recorded either as a
 * weak reference on its id's stack in `_pool` or, while lent, by address in `_usedParticles`.
 * GetParticle pops or instantiates a copy and Activate marks it as used; ReturnParticle removes
 * the mark and PushIdle stacks it again. The automatic return is a tween sequence that calls
 * ReturnParticle after the effect's duration.
 */
#include "presentation/effects/effects_pool.hpp"

#include <atomic>

#include "platform/di/container.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particle_system.hpp"
#include "platform/engine/scene.hpp"
#include "platform/tween/tween_manager.hpp"
#include "presentation/scene_injection.hpp"

namespace View::Behaviors {

namespace {

// Orders the injections of pools: only the order within one engine is ever compared.
std::atomic<std::uint64_t> lastInjection{0};

}  // namespace

EffectsPool* EffectsPool::Instance(const engine::Engine& engine) {
    EffectsPool* last = nullptr;
    for (EffectsPool* pool : engine.FindObjectsOfType<EffectsPool>(true)) {
        // Pools numbered 0 are passed over. Of two pools numbered 3 and 7 the second wins, in
        // whatever order the search finds them.
        if (pool->_injected != 0 && (last == nullptr || pool->_injected > last->_injected)) {
            last = pool;
        }
    }
    return last;
}

// A repeated injection starts with empty records: copies lent out before it are no longer known,
// and returning them does nothing.
void EffectsPool::Construct(di::Container& container, tween::TweenManager& tweens) {
    _pool.clear();
    _usedParticles.clear();
    _diContainer = &container;
    _tweens = &tweens;
    // fetch_add gives the value before the addition, so the first pool gets 1 and 0 stays free to
    // mean not injected. Relaxed order is enough because the counter guards no other data.
    _injected = lastInjection.fetch_add(1, std::memory_order_relaxed) + 1;
}

engine::ParticleSystem& EffectsPool::GetParticle(const engine::ParticleSystem& effect,
                                                 const glm::vec3& position,
                                                 const glm::quat& rotation, bool autoReturn) {
    return GetParticle(effect.gameObject().name(), effect, position, rotation, autoReturn);
}

engine::ParticleSystem& EffectsPool::GetParticle(const std::string& id,
                                                 const engine::ParticleSystem& effect,
                                                 const glm::vec3& position,
                                                 const glm::quat& rotation, bool autoReturn) {
    auto& idle = _pool[id];
    // The copy returned last is lent first. Entries whose copy is gone are dropped only as they
    // come up here.
    while (!idle.empty()) {
        engine::ParticleSystem* system = idle.back().get();
        idle.pop_back();
        // A copy that went with its scene is forgotten.
        if (system == nullptr || system->isDestroyed()) {
            continue;
        }
        if (!system->gameObject().activeSelf()) {
            system->gameObject().SetActive(true);
        }
        Activate(id, *system, position, rotation, autoReturn);
        return *system;
    }

    // New copies are made in the pool's own scene.
    engine::Scene& scene = gameObject().scene();
    engine::IInjector* injector =
        _diContainer != nullptr ? FindSceneInjector(*_diContainer) : nullptr;
    engine::GameObject& first = scene.Instantiate(effect.gameObject(), nullptr, injector);
    first.SetName(id);
    first.SetActive(true);
    auto* system = first.GetComponent<engine::ParticleSystem>();
    // The first request makes six copies, one lent and five idle. Five more requests empty the
    // stack, and a seventh, with none returned, makes another six.
    for (int i = 0; i < ReserveNum; ++i) {
        engine::GameObject& reserve = scene.Instantiate(effect.gameObject());
        if (auto* reserveSystem = reserve.GetComponent<engine::ParticleSystem>()) {
            PushIdle(id, *reserveSystem);
        }
    }
    Activate(id, *system, position, rotation, autoReturn);
    return *system;
}

// The stack is chosen by the `id` argument, not by the id recorded in `_usedParticles`, so the
// caller must pass the one the copy was requested with.
void EffectsPool::ReturnParticle(const std::string& id, engine::ParticleSystem& system) {
    const auto used = _usedParticles.find(&system);
    // Keeps a copy from being stacked twice, which would later lend it to two callers at once.
    if (used == _usedParticles.end()) {
        return;
    }
    _usedParticles.erase(used);
    if (_tweens != nullptr) {
        // A sequence left running could fire after the copy has been lent again and take it back
        // too early.
        _tweens->Kill(tween::TweenId(system));
    }
    PushIdle(id, system);
}

// Counts stack entries, including those whose copy has been destroyed but has not yet come up in
// GetParticle.
int EffectsPool::IdleCount(const std::string& id) const {
    const auto found = _pool.find(id);
    return found == _pool.end() ? 0 : static_cast<int>(found->second.size());
}

bool EffectsPool::IsInUse(const engine::ParticleSystem& system) const {
    return _usedParticles.contains(&system);
}

void EffectsPool::OnDestroy() {
    // Keeps Instance from choosing this pool if a search still finds it.
    _injected = 0;
}

void EffectsPool::Activate(const std::string& id, engine::ParticleSystem& system,
                           const glm::vec3& position, const glm::quat& rotation, bool autoReturn) {
    system.transform().SetPosition(position);
    system.transform().SetRotation(rotation);
    // Rewound before Play, so that a reused copy starts from the beginning.
    system.SetTime(0);
    system.Play();
    system.gameObject().SendMessage("OnPoolActivate");
    _usedParticles[&system] = id;
    if (autoReturn && _tweens != nullptr) {
        // The sequence may outlast the pool; the weak reference then reads as null and the
        // callback does nothing.
        engine::WeakRef<EffectsPool> pool(this);
        engine::ParticleSystem* copy = &system;
        auto sequence = _tweens->CreateSequence();
        sequence->AppendInterval(system.duration).AppendCallback([pool, id, copy] {
            if (EffectsPool* owner = pool.get()) {
                owner->ReturnParticle(id, *copy);
            }
        });
        // The same id that ReturnParticle passes to Kill, which is how a manual return finds this
        // sequence.
        sequence->SetId(tween::TweenId(system));
        sequence->SetTarget(system);
    }
}

// Takes both fresh reserves and returned copies. A caller may have attached its copy to another
// object, so it is detached first; otherwise it would move, and be destroyed, with that parent.
void EffectsPool::PushIdle(const std::string& id, engine::ParticleSystem& system) {
    if (system.transform().parent() != nullptr) {
        system.transform().SetParent(nullptr);
    }
    system.Stop(true);
    system.SetTime(0);
    system.Clear(false);
    _pool[id].push_back(engine::WeakRef<engine::ParticleSystem>(&system));
}

}  // namespace View::Behaviors

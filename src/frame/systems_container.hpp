#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ecs/system.hpp"
#include "platform/ecs/systems.hpp"

namespace engine {
class Log;
}

namespace Core {

// One layer of the loop: a system list that guards every call, so one failing system never
// stops the frame. An error goes to the engine's exception log and the next system runs.
// With debug on, each call is logged first ("Execute system: UpgradePlacementSystem").
// Teardown keeps the plain list's behaviour.
class SystemsContainer : public ecs::Systems {
public:
    SystemsContainer(bool enableDebug, engine::Log& log);
    // The entries point into the container's own lifetimes.
    SystemsContainer(const SystemsContainer&) = delete;
    SystemsContainer& operator=(const SystemsContainer&) = delete;

    // Appends the system to each phase list it supports; duplicates are kept.
    void Add(ecs::ISystem& system);
    // The same for a system whose object may be destroyed while the loop runs: once
    // `lifetime` has expired the system is skipped.
    void Add(ecs::ISystem& system, std::weak_ptr<const void> lifetime);

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;

    bool enableDebug() const { return _enableDebug; }

private:
    // The name, read only to log, and the lifetimes are kept apart. The execute entries are
    // those of the plain list, in the same order (every add goes through AddEntry): its
    // pending flags tell which of them to call.
    template <class TPhase>
    struct Entry {
        TPhase* system;
        // A hosted system's object lifetime, read only for an entry about to be called (once
        // it expired the system is skipped); nullptr for the others.
        const std::weak_ptr<const void>* lifetime;
        std::uint32_t name;
    };

    template <class TPhase>
    void Append(std::vector<Entry<TPhase>>& list, ecs::ISystem& system, std::uint32_t name,
                const std::weak_ptr<const void>* lifetime);
    template <class TPhase, class TCall>
    void Run(const std::vector<Entry<TPhase>>& list, std::string_view prefix, TCall call);
    void AddEntry(ecs::ISystem& system, const std::weak_ptr<const void>* lifetime);

    bool _enableDebug;
    engine::Log& _log;
    std::vector<std::string> _names;
    // One per hosted system; a deque, so the entries' pointers stay valid as it grows.
    std::deque<std::weak_ptr<const void>> _lifetimes;
    std::vector<Entry<ecs::IInitializeSystem>> _initialize;
    std::vector<Entry<ecs::IExecuteSystem>> _execute;
    std::vector<Entry<ecs::ICleanupSystem>> _cleanup;
};

}  // namespace Core

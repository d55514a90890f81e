#include "frame/systems_container.hpp"

#include <exception>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "frame/simple_type_name.hpp"
#include "platform/engine/log.hpp"

namespace Core {

// A layer guards each call (and logs it with debug on): it has no flag of its own and is
// called every time.
SystemsContainer::SystemsContainer(bool enableDebug, engine::Log& log)
    : ecs::Systems(false), _enableDebug(enableDebug), _log(log) {}

void SystemsContainer::Add(ecs::ISystem& system) {
    AddEntry(system, nullptr);
}

void SystemsContainer::Add(ecs::ISystem& system, std::weak_ptr<const void> lifetime) {
    _lifetimes.push_back(std::move(lifetime));
    AddEntry(system, &_lifetimes.back());
}

void SystemsContainer::AddEntry(ecs::ISystem& system, const std::weak_ptr<const void>* lifetime) {
    ecs::Systems::Add(system);
    const auto name = static_cast<std::uint32_t>(_names.size());
    _names.push_back(SimpleTypeName(typeid(system)));
    Append(_initialize, system, name, lifetime);
    Append(_execute, system, name, lifetime);
    Append(_cleanup, system, name, lifetime);
}

template <class TPhase>
void SystemsContainer::Append(std::vector<Entry<TPhase>>& list, ecs::ISystem& system,
                              std::uint32_t name, const std::weak_ptr<const void>* lifetime) {
    if (auto* phase = dynamic_cast<TPhase*>(&system)) {
        list.push_back(Entry<TPhase>{phase, lifetime, name});
    }
}

// By index, reading the length again after each call: a system may add systems to its own
// layer (and so move the entries).
template <class TPhase, class TCall>
void SystemsContainer::Run(const std::vector<Entry<TPhase>>& list, std::string_view prefix,
                           TCall call) {
    // Set once, at construction: read here rather than after every call.
    const bool debug = _enableDebug;
    // Unless each call is logged, the execute entries whose system would do nothing are passed
    // over by their flags, which the plain list keeps side by side; so only an entry about to
    // be called has its lifetime, scattered with its object, looked at.
    constexpr bool kByFlags = std::is_same_v<TPhase, ecs::IExecuteSystem>;
    // Captured only as the phase uses them: the other phases' lists are walked one by one.
    const auto first = [&](std::size_t from) {
        if constexpr (kByFlags) {
            if (!debug) {
                return NextPendingExecute(from);
            }
        }
        return from;
    };
    for (std::size_t next = first(0); next < list.size(); next = first(next + 1)) {
        const Entry<TPhase>& entry = list[next];
        if (entry.lifetime != nullptr && entry.lifetime->expired()) {
            continue;
        }
        TPhase* system = entry.system;
        if (debug) {
            _log.Info(std::string(prefix) + _names[entry.name]);
        }
        try {
            call(*system);
        } catch (const std::exception& error) {
            _log.Exception(error);
        } catch (...) {
            _log.Exception("unknown exception");
        }
    }
}

void SystemsContainer::Initialize() {
    Run(_initialize, "Initialize system: ", [](ecs::IInitializeSystem& s) { s.Initialize(); });
}

void SystemsContainer::Execute() {
    Run(_execute, "Execute system: ", [](ecs::IExecuteSystem& s) { s.Execute(); });
}

void SystemsContainer::Cleanup() {
    Run(_cleanup, "Cleanup system: ", [](ecs::ICleanupSystem& s) { s.Cleanup(); });
}

}  // namespace Core

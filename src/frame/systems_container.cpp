#include "frame/systems_container.hpp"

#include <exception>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "frame/simple_type_name.hpp"
#include "platform/engine/log.hpp"

namespace Core {

SystemsContainer::SystemsContainer(bool enableDebug, engine::Log& log)
    : _enableDebug(enableDebug), _log(log) {}

namespace {

// The flag of every entry that has none of its own.
constexpr bool kAlwaysPending = true;

}  // namespace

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
        const bool* pending = nullptr;
        if constexpr (std::is_same_v<TPhase, ecs::IExecuteSystem>) {
            pending = phase->pendingFlag();
        }
        list.push_back(
            Entry<TPhase>{phase, pending != nullptr ? pending : &kAlwaysPending, lifetime, name});
    }
}

// Between two calls nothing can change the list, so the entries to skip are passed over by
// pointer; across a call, by index, reading the length again: a system may add systems to its
// own layer (and so move the entries).
template <class TPhase, class TCall>
void SystemsContainer::Run(const std::vector<Entry<TPhase>>& list, std::string_view prefix,
                           TCall call) {
    // Set once, at construction: read here rather than after every call.
    const bool debug = _enableDebug;
    const auto skipped = [debug](const Entry<TPhase>& entry) {
        // The lifetime first: an expired system's flag is gone with it.
        if (entry.lifetime != nullptr && entry.lifetime->expired()) {
            return true;
        }
        if constexpr (std::is_same_v<TPhase, ecs::IExecuteSystem>) {
            return !debug && !*entry.pending;
        } else {
            return false;
        }
    };
    std::size_t next = 0;
    for (;;) {
        const Entry<TPhase>* at = list.data() + next;
        const Entry<TPhase>* const end = list.data() + list.size();
        while (at != end && skipped(*at)) {
            ++at;
        }
        if (at == end) {
            return;
        }
        next = static_cast<std::size_t>(at - list.data()) + 1;
        TPhase* system = at->system;
        if (debug) {
            _log.Info(std::string(prefix) + _names[at->name]);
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

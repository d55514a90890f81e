#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "frame/mono_system.hpp"
#include "frame/ordering_layer_type.hpp"
#include "frame/scriptable_system.hpp"
#include "platform/di/container.hpp"
#include "platform/ecs/system.hpp"
#include "platform/ecs/systems.hpp"

namespace Core {

// How the container and the loop come by a system class.
enum class SystemKind {
    Plain,       // made by the container as a single instance
    List,        // a system list (features, event-system groups, layer containers)
    Hosted,      // a scene component (MonoSystem)
    Scriptable,  // a configuration asset (ScriptableSystem)
};

// What the game knows about one concrete system class.
struct SystemClass {
    di::TypeId id;
    std::string name;  // readable, with namespaces
    OrderingLayerType layer;
    SystemKind kind;
    // Plain classes: binds the class to itself as a single instance made on first resolve.
    void (*bindSingle)(di::Container& container) = nullptr;
    // Scriptable classes: binds the asset's own class to a non-lazy copy of `asset`.
    void (*bindCopy)(di::Container& container, const ScriptableSystem& asset) = nullptr;
};

// The catalogue of the game's concrete system classes, in place of searching the code for
// every class that implements the system marker. A class joins it with
// TAVERN_REGISTER_SYSTEM(Class) next to its definition (in the header, so every program that
// can name the class has it registered).
class SystemRegistry {
public:
    // The game's catalogue.
    static SystemRegistry& Game();

    // Adds T once; later calls for the same class do nothing. Returns true.
    template <class T>
    bool Add();

    // nullptr when the class is not registered.
    const SystemClass* Find(di::TypeId id) const;
    const SystemClass* Find(const std::type_info& type) const { return Find(di::TypeId(type)); }
    // The entry of `type`; std::logic_error naming it (`role`: "Hosted system", ...) when the
    // class is not registered.
    const SystemClass& Require(const std::type_info& type, std::string_view role) const;

    // The classes the core installer binds: not a list, not hosted by a scene object or an
    // asset.
    std::vector<const SystemClass*> PlainSystems() const;

private:
    void Insert(SystemClass entry);

    // Entries stay where they are, so pointers handed out remain valid.
    std::vector<std::unique_ptr<SystemClass>> classes_;
};

template <class T>
bool SystemRegistry::Add() {
    static_assert(std::is_base_of_v<ecs::ISystem, T>, "a system implements ecs::ISystem");
    static_assert(!std::is_abstract_v<T>, "only concrete system classes are registered");
    SystemClass entry{di::TypeId::Of<T>(), di::TypeId::Of<T>().Name(), OrderingLayerOf<T>(),
                      SystemKind::Plain};
    if constexpr (std::is_base_of_v<ecs::Systems, T>) {
        entry.kind = SystemKind::List;
    } else if constexpr (std::is_base_of_v<MonoSystem, T>) {
        entry.kind = SystemKind::Hosted;
    } else if constexpr (std::is_base_of_v<ScriptableSystem, T>) {
        static_assert(std::is_copy_constructible_v<T>,
                      "an asset-hosted system is bound as a copy of its asset");
        entry.kind = SystemKind::Scriptable;
        entry.bindCopy = [](di::Container& container, const ScriptableSystem& asset) {
            container.Bind<T>()
                .FromCopyOf(dynamic_cast<const T&>(asset))
                .NonLazy()
                .template ViewableAs<ecs::ISystem>();
        };
    } else {
        entry.bindSingle = [](di::Container& container) {
            container.Bind<T>().AsSingle().template ViewableAs<ecs::ISystem>();
        };
    }
    Insert(std::move(entry));
    return true;
}

}  // namespace Core

#define TAVERN_SYSTEM_REGISTRATION_JOIN2(a, b) a##b
#define TAVERN_SYSTEM_REGISTRATION_JOIN(a, b) TAVERN_SYSTEM_REGISTRATION_JOIN2(a, b)

// Registers a concrete system class in the game's catalogue; place it after the class, at
// namespace scope. Every translation unit that includes it registers again, which is harmless.
#define TAVERN_REGISTER_SYSTEM(...)                                     \
    [[maybe_unused]] static const bool TAVERN_SYSTEM_REGISTRATION_JOIN( \
        tavernSystemRegistered_, __COUNTER__) = ::Core::SystemRegistry::Game().Add<__VA_ARGS__>()

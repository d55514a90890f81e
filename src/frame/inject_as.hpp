#pragma once

#include "frame/injection.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/component.hpp"
#include "platform/rtti/cached_cast.hpp"

namespace Core {

// Injects `component` as a T when it is one.
template <class T>
bool InjectAs(di::Container& container, engine::Component& component) {
    if (auto* typed = rtti::CachedCast<T>(&component)) {
        container.Inject(*typed);
        return true;
    }
    return false;
}

// The injection of the first of `Ts` that `component` is, none when it is none of them. A class
// is listed before the bases it derives from, so that its own Construct runs.
template <class... Ts>
Injection InjectionFor(engine::Component& component) {
    Injection found = nullptr;
    static_cast<void>(
        ((rtti::CachedCast<Ts>(&component) != nullptr && (found = &InjectAs<Ts>) != nullptr) ||
         ...));
    return found;
}

// Injects `component` by `injection`; false when there is none.
inline bool InjectBy(Injection injection, di::Container& container, engine::Component& component) {
    return injection != nullptr && injection(container, component);
}

}  // namespace Core

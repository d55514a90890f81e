#pragma once

#include "platform/di/container.hpp"
#include "platform/engine/component.hpp"
#include "platform/rtti/cached_cast.hpp"

namespace Core {

// Injects `component` as a T when it is one; the scene injectors try a list of these in turn.
template <class T>
bool InjectAs(di::Container& container, engine::Component& component) {
    if (auto* typed = rtti::CachedCast<T>(&component)) {
        container.Inject(*typed);
        return true;
    }
    return false;
}

}  // namespace Core

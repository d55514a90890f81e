#pragma once

namespace UI {

// An entity's component in slot `index`, nullptr when it has none, read in line: the
// generated has/get accessors are two calls, and elements refreshed every frame read a few
// components each.
template <class Component, class Entity>
const Component* ComponentIn(const Entity& entity, int index) {
    return entity.HasComponent(index) ? static_cast<const Component*>(entity.GetComponent(index))
                                      : nullptr;
}

}  // namespace UI

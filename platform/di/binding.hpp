#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/di/type_id.hpp"

namespace di {

class Container;

/// An object the container owns, type-erased; the deleter knows the real class.
using Owned = std::unique_ptr<void, void (*)(void*)>;

template <class C>
Owned Own(std::unique_ptr<C> object) {
    return Owned(object.release(), [](void* p) { delete static_cast<C*>(p); });
}

/// One binding: the contracts it answers to, how its single object is made, and the
/// interfaces that object may be viewed as.
struct Binding {
    // Turns the stored concrete pointer into a pointer to one of its interfaces. Stored per
    // binding so multiple inheritance adjusts the address correctly without RTTI.
    using Caster = void* (*)(void*);

    std::vector<TypeId> contracts;
    std::string id;
    TypeId concrete;
    std::vector<std::pair<TypeId, Caster>> views;
    std::function<Owned(Container&)> make;  // empty for bound instances
    Container* owner = nullptr;
    void* instance = nullptr;  // the concrete object, once it exists
    bool readOnly = false;     // bound to a const object: only const access is handed out
    bool nonLazy = false;
    bool creating = false;

    explicit Binding(TypeId concreteType) : concrete(concreteType) {}

    template <class C, class View>
    void AddView() {
        using Concrete = std::remove_const_t<C>;
        static_assert(std::is_base_of_v<View, Concrete>, "a binding can only be viewed as a base");
        if (FindCaster(TypeId::Of<View>()) == nullptr) {
            views.emplace_back(TypeId::Of<View>(), [](void* p) -> void* {
                return static_cast<View*>(static_cast<Concrete*>(p));
            });
        }
    }

    Caster FindCaster(TypeId view) const {
        for (const auto& [type, caster] : views) {
            if (type == view) {
                return caster;
            }
        }
        return nullptr;
    }
};

}  // namespace di

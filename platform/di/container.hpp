#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/di/binding.hpp"
#include "platform/di/deps.hpp"
#include "platform/di/interfaces.hpp"
#include "platform/di/resolve_error.hpp"
#include "platform/di/type_id.hpp"

namespace di {

template <class... Contracts>
class ContractBinder;

/// The injection container: holds bindings, makes and owns their single objects, injects
/// constructors and `Construct` methods, and falls back to a parent container.
///
/// Every binding stands for one object. Objects the container made are destroyed in reverse
/// order of creation when it is destroyed; bound instances are never owned. A parent must
/// outlive its children. The container is bound in itself, so `Container&` can be injected.
class Container {
public:
    explicit Container(Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return parent_; }

    /// Starts a binding answering to each of `Contracts`; finish it with To, AsSingle,
    /// FromInstance or FromCopyOf.
    template <class... Contracts>
    ContractBinder<Contracts...> Bind() {
        return ContractBinder<Contracts...>(*this);
    }

    /// Binds `T` under its own class and every interface its `Interfaces` list names.
    template <class T>
    auto BindInterfacesAndSelfTo() {
        return BindSelfAnd<T>(typename detail::InterfacesOf<T>::Type{});
    }

    /// Creates the non-lazy objects in binding order. Non-lazy bindings added later are
    /// created at once.
    void Start();

    /// The one object bound to `T` (under `id`), here or in a parent; created on first use.
    template <class T>
    T& Resolve(std::string_view id = {}) {
        using U = std::remove_cv_t<T>;
        return *static_cast<T*>(ResolveView(TypeId::Of<U>(), id, TypeId::Of<U>(), IsMutable<T>()));
    }

    /// Every object bound to `T` (under `id`): this container's in binding order, then the
    /// parent's. Empty when nothing is bound.
    template <class T>
    std::vector<T*> ResolveAll(std::string_view id = {}) {
        using U = std::remove_cv_t<T>;
        std::vector<T*> objects;
        for (void* object : ResolveViews(TypeId::Of<U>(), id, IsMutable<T>())) {
            objects.push_back(static_cast<T*>(object));
        }
        return objects;
    }

    /// The object bound to the runtime key `key`, seen as `I`; nullptr when that object
    /// cannot be viewed as `I`. Raises ResolveError when nothing is bound to `key`.
    template <class I>
    I* ResolveAs(TypeId key) {
        using U = std::remove_cv_t<I>;
        return static_cast<I*>(ResolveView(key, {}, TypeId::Of<U>(), IsMutable<I>()));
    }

    /// How many bindings answer to `key` (under `id`), here and in the parents; makes nothing,
    /// so it may be asked before Start.
    std::size_t Count(TypeId key, std::string_view id = {}) const;

    /// A new `T`, constructor- and method-injected from this container; the caller owns it.
    template <class T>
    std::unique_ptr<T> Instantiate() {
        std::unique_ptr<T> object = Create<T>();
        Inject(*object);
        return object;
    }

    /// Method injection: calls `object.Construct(...)` with its `ConstructDeps`, if it states any.
    template <class T>
    void Inject(T& object) {
        if constexpr (requires { typename T::ConstructDeps; }) {
            CallConstruct(object, typename T::ConstructDeps{});
        } else {
            static_assert(
                !requires { &T::Construct; },
                "a class with Construct(...) must state using ConstructDeps = "
                "di::Deps<...>;");
        }
    }

    // Used by the binders.
    Binding& Add(std::unique_ptr<Binding> binding);
    void MarkNonLazy(Binding& binding);

private:
    template <class T>
    static constexpr bool IsMutable() {
        return !std::is_const_v<T>;
    }

    template <class T, class... Is>
    ContractBinder<T, Is...> BindSelfAnd(Types<Is...>) {
        return ContractBinder<T, Is...>(*this);
    }

    template <class T>
    std::unique_ptr<T> Create() {
        static_assert(!std::is_abstract_v<T>, "the container cannot create an abstract class");
        if constexpr (requires { typename T::Inject; }) {
            return CreateWith<T>(typename T::Inject{});
        } else {
            static_assert(std::is_default_constructible_v<T>,
                          "state the constructor's needs with using Inject = di::Deps<...>;");
            return std::make_unique<T>();
        }
    }

    template <class T, class... Ds>
    std::unique_ptr<T> CreateWith(Deps<Ds...>) {
        // Braced initialisation resolves the dependencies left to right, so lazy objects are
        // created (and later destroyed) in a fixed order.
        std::tuple<typename detail::Dep<Ds>::Arg...> args{detail::Dep<Ds>::Get(*this)...};
        return std::apply(
            [](auto&&... arg) { return std::make_unique<T>(std::forward<decltype(arg)>(arg)...); },
            std::move(args));
    }

    template <class T, class... Ds>
    void CallConstruct(T& object, Deps<Ds...>) {
        std::tuple<typename detail::Dep<Ds>::Arg...> args{detail::Dep<Ds>::Get(*this)...};
        std::apply(
            [&object](auto&&... arg) { object.Construct(std::forward<decltype(arg)>(arg)...); },
            std::move(args));
    }

    /// Calls `visit` with each binding of this container that matches, in binding order.
    template <class Visit>
    void ForEachMatch(TypeId key, std::string_view id, Visit&& visit) const {
        if (auto it = byContract_.find(key); it != byContract_.end()) {
            for (Binding* binding : it->second) {
                if (binding->id == id) {
                    visit(*binding);
                }
            }
        }
    }
    Binding& FindOne(TypeId key, std::string_view id);
    void* ResolveView(TypeId key, std::string_view id, TypeId view, bool wantMutable);
    std::vector<void*> ResolveViews(TypeId key, std::string_view id, bool wantMutable);
    void* View(Binding& binding, TypeId view, bool wantMutable);
    void Ensure(Binding& binding);

    Container* parent_;
    bool started_ = false;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::unordered_map<TypeId, std::vector<Binding*>> byContract_;
    std::vector<Owned> owned_;  // in creation order
};

}  // namespace di

// Bind() returns a ContractBinder, which needs the complete Container; keep this last.
#include "platform/di/contract_binder.hpp"

#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/di/binding.hpp"
#include "platform/di/container.hpp"
#include "platform/di/interfaces.hpp"
#include "platform/di/type_id.hpp"

namespace di {

/// A finished binding of concrete class `C`: marks it non-lazy or adds interfaces it may be
/// viewed as through ResolveAs without answering to them as contracts.
template <class C>
class BindingHandle {
public:
    BindingHandle(Container& container, Binding& binding)
        : container_(&container), binding_(&binding) {}

    /// Create the object when the container starts (or now, if it already has).
    BindingHandle& NonLazy() {
        container_->MarkNonLazy(*binding_);
        return *this;
    }

    template <class... Views>
    BindingHandle& ViewableAs() {
        (binding_->AddView<C, Views>(), ...);
        return *this;
    }

private:
    Container* container_;
    Binding* binding_;
};

/// The first step of `Container::Bind<Contracts...>()`: an optional identifier, then the
/// source of the one object that answers to every contract.
template <class... Contracts>
class ContractBinder {
    static_assert(sizeof...(Contracts) > 0, "bind at least one contract");
    static_assert(((std::is_class_v<Contracts> && !std::is_const_v<Contracts>)&&...),
                  "contracts are plain class types");

    using First = std::tuple_element_t<0, std::tuple<Contracts...>>;

public:
    explicit ContractBinder(Container& container) : container_(container) {}

    ContractBinder& WithId(std::string id) {
        id_ = std::move(id);
        return *this;
    }

    /// A single `C`, made by injection when first resolved.
    template <class C>
    BindingHandle<C> To() {
        auto binding = Prepare<C>();
        binding->make = [](Container& container) { return Own(container.Instantiate<C>()); };
        return Register<C>(std::move(binding));
    }

    /// A single object of the (only, or first) contract's own class.
    BindingHandle<First> AsSingle() { return To<First>(); }

    /// An existing object; never owned. A const object is only handed out as const.
    template <class C>
    BindingHandle<std::remove_const_t<C>> FromInstance(C& object) {
        using Concrete = std::remove_const_t<C>;
        auto binding = Prepare<Concrete>();
        binding->instance = const_cast<Concrete*>(&object);
        binding->readOnly = std::is_const_v<C>;
        return Register<Concrete>(std::move(binding));
    }

    /// A new copy of `asset` (its copy constructor, then method injection), made when first
    /// resolved; the asset itself is left untouched and must outlive that moment.
    template <class C>
    BindingHandle<C> FromCopyOf(const C& asset) {
        auto binding = Prepare<C>();
        binding->make = [&asset](Container& container) {
            auto copy = std::make_unique<C>(asset);
            container.Inject(*copy);
            return Own(std::move(copy));
        };
        return Register<C>(std::move(binding));
    }

private:
    template <class C>
    std::unique_ptr<Binding> Prepare() {
        static_assert((std::is_base_of_v<Contracts, C> && ...),
                      "the bound class must derive from every contract");
        std::unique_ptr<Binding> binding = std::make_unique<Binding>(TypeId::Of<C>());
        binding->contracts = {TypeId::Of<Contracts>()...};
        binding->id = id_;
        (binding->AddView<C, Contracts>(), ...);
        binding->AddView<C, C>();
        AddStatedViews<C>(binding.get(), typename detail::InterfacesOf<C>::Type{});
        return binding;
    }

    template <class C, class... Is>
    static void AddStatedViews(Binding* binding, Types<Is...>) {
        (binding->AddView<C, Is>(), ...);
    }

    template <class C>
    BindingHandle<C> Register(std::unique_ptr<Binding> binding) {
        return BindingHandle<C>(container_, container_.Add(std::move(binding)));
    }

    Container& container_;
    std::string id_;
};

}  // namespace di

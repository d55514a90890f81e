#pragma once

namespace di {

/// A plain list of types; a class states its interfaces once with
/// `using Interfaces = di::Types<IA, IB>;` for `BindInterfacesAndSelfTo` and for views.
template <class... Ts>
struct Types {};

namespace detail {

// Any `List<Ts...>` is accepted as an interface list, so a layer that does not know this
// container can still state one (for example with std::tuple).
template <class List>
struct InterfaceList;

template <template <class...> class List, class... Is>
struct InterfaceList<List<Is...>> {
    using Type = Types<Is...>;
};

template <class T>
struct InterfacesOf {
    using Type = Types<>;
};

template <class T>
requires requires {
    typename T::Interfaces;
}
struct InterfacesOf<T> {
    using Type = typename InterfaceList<typename T::Interfaces>::Type;
};

}  // namespace detail
}  // namespace di

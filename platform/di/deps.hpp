#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace di {

/// The list of what a class needs: `using Inject = di::Deps<A, B>;` feeds its constructor,
/// `using ConstructDeps = di::Deps<C>;` feeds its `Construct(...)` method.
/// An entry `T` arrives as `T&` or `T*` (whichever the parameter asks for), `All<T>` as
/// `std::vector<T*>`, `Named<T, "Id">` as the `T` bound under that identifier.
template <class... Ds>
struct Deps {};

/// Every binding of `T`, in binding order, as `std::vector<T*>`.
template <class T>
struct All {};

/// A string usable as a template argument, so identifiers can sit in a `Deps` list.
template <std::size_t N>
struct FixedString {
    char text[N]{};
    constexpr FixedString(const char (&s)[N]) { std::copy_n(s, N, text); }
    constexpr std::string_view View() const { return {text, N - 1}; }
};

/// The `T` bound under an identifier, e.g. `Named<Transform, "OutPoint">`.
template <class T, FixedString Id>
struct Named {};

namespace detail {

// Lets one resolved object fill either a reference or a pointer parameter, so the
// constructor signature alone decides how it holds the dependency.
template <class T>
class Ref {
public:
    explicit Ref(T& object) : object_(&object) {}
    operator T&() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_;
};

// `Get` takes the container as `auto&` so this header needs no container type.
template <class D>
struct Dep {
    using Arg = Ref<D>;
    static Arg Get(auto& container) { return Arg(container.template Resolve<D>()); }
};

template <class T>
struct Dep<All<T>> {
    using Arg = std::vector<T*>;
    static Arg Get(auto& container) { return container.template ResolveAll<T>(); }
};

template <class T, FixedString Id>
struct Dep<Named<T, Id>> {
    using Arg = Ref<T>;
    static Arg Get(auto& container) { return Arg(container.template Resolve<T>(Id.View())); }
};

}  // namespace detail
}  // namespace di

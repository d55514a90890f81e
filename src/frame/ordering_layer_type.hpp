#pragma once

#include <cstdint>
#include <type_traits>

namespace Core {

// The four layers of the systems loop, run in the order of their values.
enum class OrderingLayerType : std::int32_t {
    Basic = 0,
    Processing = 1,
    Postprocessing = 2,
    Late = 3,
};

// A system class states its layer with
//     static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Late;
// Subclasses inherit it unless they state their own; a class whose ancestry states none runs
// in Basic. OrderingLayerOf<T>() reads it.
namespace detail {

struct LayerProbe {
    static constexpr int Layer = 0;
};

// Finds the name Layer in T even when two bases state it (then T::Layer is ambiguous and must
// fail to compile rather than silently fall back to Basic).
template <class T>
struct LayerNameProbe : T, LayerProbe {};

template <class T>
concept NamesLayer = !requires {
    LayerNameProbe<T>::Layer;
};

template <class T>
concept StatesLayer = requires {
    T::Layer;
};

}  // namespace detail

template <class T>
constexpr OrderingLayerType OrderingLayerOf() {
    constexpr bool named = [] {
        if constexpr (std::is_final_v<T> || !std::is_class_v<T>) {
            return detail::StatesLayer<T>;
        } else {
            return detail::NamesLayer<T>;
        }
    }();
    if constexpr (named) {
        static_assert(std::is_same_v<std::remove_cv_t<decltype(T::Layer)>, OrderingLayerType>,
                      "a system's Layer must be a static constexpr OrderingLayerType");
        return T::Layer;
    } else {
        return OrderingLayerType::Basic;
    }
}

}  // namespace Core

#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// A value of the player's key-value storage: null, a boolean, a whole number, a real number or a
// text. Whole numbers are held as 64-bit integers and real numbers as doubles, the forms a
// loaded save gives back, so a value reads the same before and after a save.
using StorageValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

// The storage form of a value the game writes: integers widened, floats as doubles, texts.
template <class T>
StorageValue ToStorageValue(T&& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::same_as<U, StorageValue>) {
        return std::forward<T>(value);
    } else if constexpr (std::same_as<U, bool>) {
        return StorageValue(std::in_place_type<bool>, value);
    } else if constexpr (std::integral<U>) {
        static_assert(sizeof(U) < sizeof(std::int64_t) || std::is_signed_v<U>,
                      "64-bit unsigned values do not fit the storage's integers");
        return StorageValue(std::in_place_type<std::int64_t>, static_cast<std::int64_t>(value));
    } else if constexpr (std::floating_point<U>) {
        return StorageValue(std::in_place_type<double>, static_cast<double>(value));
    } else if constexpr (std::same_as<U, std::nullptr_t> || std::same_as<U, std::monostate>) {
        return StorageValue();
    } else {
        static_assert(std::convertible_to<T, std::string_view>,
                      "the storage holds null, booleans, numbers and texts");
        return StorageValue(std::in_place_type<std::string>, std::string_view(value));
    }
}

// The name of the type a stored value holds: "null", "bool", "int64", "double" or "string".
std::string_view StorageTypeName(const StorageValue& value);

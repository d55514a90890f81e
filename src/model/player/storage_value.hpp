#pragma once

#include <cstdint>
#include <string>
#include <variant>

// A value of the player's key-value storage: nothing, or what the game writes (32-bit integers,
// booleans, 32-bit floats, texts), or what a loaded save gives back (64-bit integers and floats).
using StorageValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

#include "model/player/storage_value.hpp"

#include <array>

std::string_view StorageTypeName(const StorageValue& value) {
    // In the order of the variant's alternatives.
    constexpr std::array<std::string_view, std::variant_size_v<StorageValue>> names{
        "null", "bool", "int64", "double", "string"};
    return names[value.index()];
}

#pragma once

#include <cstdint>

namespace Core {

// Which group of features a feature belongs to.
enum class BaseFeatureGroup : std::int32_t {
    Core = 0,
    Extended = 1,
};

}  // namespace Core

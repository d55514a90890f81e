#include "frame/feature.hpp"

Feature::Feature() = default;

Feature::Feature(std::string_view /*name*/) {}

#pragma once

#include <string_view>

#include "platform/ecs/systems.hpp"

// A named group of systems that runs them in the order they were added, with no guard around
// any of them: an error leaves the feature and is handled by whoever runs it.
class Feature : public ecs::Systems {
public:
    Feature();
    // The name only says what the feature is where it is made; it is not kept.
    explicit Feature(std::string_view name);
};

/*
 * Builds the text that every ECS error returns from what().
 */
#include "platform/ecs/errors.hpp"

namespace ecs {

EcsException::EcsException(const std::string& message, const std::string& hint)
    : std::runtime_error(message + "\n" + hint) {}

}  // namespace ecs

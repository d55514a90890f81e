#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace Core::Tasks {

// A position as the movement log writes it, two decimals per axis: "(1.00, 0.00, -2.50)".
std::string PositionText(glm::vec3 position);

}  // namespace Core::Tasks

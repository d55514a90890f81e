#pragma once

namespace Core::Components::Unit {

// A guest's mood, shown above it.
enum class MoodType { Wait = 0, Dissatisfied = 1, Pleased = 2 };

}  // namespace Core::Components::Unit

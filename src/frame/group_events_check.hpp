#pragma once

#include <cstddef>

namespace Core {

// Raises ecs::CollectorException unless a collector has one group event per group.
void CheckGroupEventsCount(std::size_t groups, std::size_t groupEvents);

}  // namespace Core

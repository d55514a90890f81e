#include "frame/group_events_check.hpp"

#include <string>

#include "platform/ecs/errors.hpp"

namespace Core {

void CheckGroupEventsCount(std::size_t groups, std::size_t groupEvents) {
    if (groups != groupEvents) {
        throw ecs::CollectorException("Unbalanced count with groups (" + std::to_string(groups) +
                                          ") and group events (" + std::to_string(groupEvents) +
                                          ").",
                                      "Group and group events count must be equal.");
    }
}

}  // namespace Core

/*
 * Compares a unit set's size with a capacity, and copies a set into a sorted list.
 */
#include "model/unit_sets.hpp"

#include <algorithm>

#include "gen/unit.hpp"

namespace UnitSets {

bool HasFreeSeat(const ecs::OrderedSet<UnitEntity*>& units, std::int32_t capacity) {
    // The size is widened to a signed type, so a zero or negative capacity reads as full.
    return static_cast<std::int64_t>(units.size()) < capacity;
}

std::vector<UnitEntity*> ByCreationIndex(const ecs::OrderedSet<UnitEntity*>& units) {
    std::vector<UnitEntity*> list = units.ToVector();
    std::sort(list.begin(), list.end(), [](const UnitEntity* a, const UnitEntity* b) {
        return a->creationIndex() < b->creationIndex();
    });
    return list;
}

}  // namespace UnitSets

/*
 * Turns zone, line and level indices into a slot of the level graph, or into nothing when an index
 * does not fit. Find goes down one list at a time and stops at the first miss; Current feeds it
 * the indices of the player's ZonePoint.
 */
#include "combat/levels/run_position.hpp"

#include <vector>

#include "combat/levels/i_levels_provider.hpp"
#include "gen/player.hpp"

namespace {

// The list may be a temporary, as in Find: the result is a copy of the stored pointer and does not
// depend on the list.
template <class T>
const T* At(const std::vector<const T*>& items, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
        return nullptr;
    }
    return items[static_cast<std::size_t>(index)];
}

}  // namespace

// Needs a slot, which Find always fills in; a default-constructed position has none.
const LevelConfig* RunPosition::Level() const {
    return slot->Level();
}

std::optional<RunPosition> RunPosition::Find(const ILevelsProvider& provider,
                                             std::int32_t zoneIndex, std::int32_t lineIndex,
                                             std::int32_t levelIndex) {
    const ILevelsProviderItem* zone = At(provider.Zones(), zoneIndex);
    if (zone == nullptr) {
        return std::nullopt;
    }
    const std::vector<const ILevelLineItem*> lines = zone->LevelLines();
    const ILevelLineItem* line = At(lines, lineIndex);
    if (line == nullptr) {
        return std::nullopt;
    }
    // A slot without a level counts as not found, so callers can use Level() of a found position
    // without a null test.
    const ILevelItem* slot = At(line->Levels(), levelIndex);
    if (slot == nullptr || slot->Level() == nullptr) {
        return std::nullopt;
    }
    return RunPosition{zone, slot, lineIndex, levelIndex, static_cast<std::int32_t>(lines.size())};
}

std::optional<RunPosition> RunPosition::Current(const ILevelsProvider& provider,
                                                const PlayerEntity& player) {
    if (!player.hasZonePoint()) {
        return std::nullopt;
    }
    const auto& point = *player.zonePoint();
    return Find(provider, point.ZoneIndex, point.LineIndex, point.LevelIndex);
}

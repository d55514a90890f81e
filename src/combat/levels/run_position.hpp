#pragma once

#include <cstdint>
#include <optional>

class ILevelItem;
class ILevelsProvider;
class ILevelsProviderItem;
class LevelConfig;
class PlayerEntity;

// A slot of the level graph found by its indices. Every lookup of a run's position goes
// through Find, so a position the graph does not hold (a save written with other content, a
// command with a stray index) gives nothing rather than reading past a list.
struct RunPosition {
    const ILevelsProviderItem* zone = nullptr;
    const ILevelItem* slot = nullptr;
    std::int32_t lineIndex = 0;
    std::int32_t levelIndex = 0;
    std::int32_t lineCount = 0;

    const LevelConfig* Level() const;
    bool IsLastLine() const { return lineIndex >= lineCount - 1; }

    static std::optional<RunPosition> Find(const ILevelsProvider& provider, std::int32_t zoneIndex,
                                           std::int32_t lineIndex, std::int32_t levelIndex);
    // The slot of the player's ZonePoint; nothing without a run.
    static std::optional<RunPosition> Current(const ILevelsProvider& provider,
                                              const PlayerEntity& player);
};

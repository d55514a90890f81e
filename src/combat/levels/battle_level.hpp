#pragma once

#include <cstdint>
#include <vector>

#include "combat/level_config.hpp"

class UnitScriptableEntity;

// A level fought as a battle against the enemies of its unit templates, all at one level drawn
// from [LevelMin, LevelMax] and raised by the player's dungeon level.
class BattleLevel : public LevelConfig {
public:
    void Fields(engine::FieldVisitor& visit) override;

    const std::vector<const UnitScriptableEntity*>& Units() const { return _units; }
    std::int32_t LevelMin() const { return _levelMin; }
    std::int32_t LevelMax() const { return _levelMax; }

    // Asks for the battle with a PlayLevel command of the player.
    void OnEntry(Contexts& contexts, PlayerEntity& player, engine::Engine& engine) const override;

    std::vector<const UnitScriptableEntity*> _units;
    std::int32_t _levelMin = 1;
    std::int32_t _levelMax = 1;
};

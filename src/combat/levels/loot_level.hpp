#pragma once

#include "combat/level_config.hpp"

// A level whose loot the party takes on entering: it is completed at once.
class LootLevel : public LevelConfig {
public:
    void OnEntry(Contexts& contexts, PlayerEntity& player, engine::Engine& engine) const override;
};

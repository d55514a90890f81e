#pragma once

#include "combat/level_config.hpp"

// A level that brings one dead member of the party, chosen at random, back at full health,
// and is then completed.
class RessurectionLevel : public LevelConfig {
public:
    void OnEntry(Contexts& contexts, PlayerEntity& player, engine::Engine& engine) const override;
};

#pragma once

#include <string>
#include <vector>

#include "tavern/scriptable_info.hpp"

class Contexts;
class LootItem;
class PlayerEntity;

namespace engine {
class Engine;
}

namespace ui {
class Sprite;
}

// Configuration asset of one level of a zone: its icon, the loot its completion adds to the
// run, and what happens when the party enters it.
class LevelConfig : public ScriptableInfo {
public:
    void Fields(engine::FieldVisitor& visit) override;
    std::string Prefix() const override { return "level"; }

    const ui::Sprite* Icon() const { return _icon; }
    const std::vector<const LootItem*>& Loot() const { return _loot; }

    // The party of `player` enters the level. The engine gives the random draws and the log.
    virtual void OnEntry(Contexts& contexts, PlayerEntity& player,
                         engine::Engine& engine) const = 0;

    // Marks the player's current level completed; the replace reaches the run's systems.
    static void CompleteLevel(PlayerEntity& player);

    const ui::Sprite* _icon = nullptr;
    std::vector<const LootItem*> _loot;
};

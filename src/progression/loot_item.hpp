#pragma once

#include <string>
#include <vector>

#include "tavern/scriptable_info.hpp"

class Contexts;
class GameEventEntity;
class PlayerEntity;
class SeededRandom;

// Configuration asset of one loot definition ("loot." + raw identifier): what taking it grants
// a player. Each kind says in OnTakeLoot what it grants.
class LootItem : public ScriptableInfo {
public:
    std::string Prefix() const override { return "loot"; }

    // The only way loot is taken. With no `lootEvent` (a take from the outside) it makes the
    // one-frame loot event TakeLoot(this, player) and reports into it; nested takes pass the
    // event on. `random` is shared by reference, so one seeded generator serves a whole grant.
    // Returns the event.
    GameEventEntity& TakeLoot(Contexts& contexts, PlayerEntity& player, SeededRandom& random,
                              GameEventEntity* lootEvent) const;

    // The loot a take of this one takes in turn (none for the kinds that grant directly).
    virtual std::vector<const LootItem*> NestedLoot() const { return {}; }
    // The field that names the nested loot.
    virtual const char* NestedLootField() const { return "_items"; }

protected:
    virtual void OnTakeLoot(Contexts& contexts, PlayerEntity& player, SeededRandom& random,
                            GameEventEntity& lootEvent) const = 0;
};

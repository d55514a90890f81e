/*
 * Turns the party's cards into units once a run has both a position and a card list. Units are
 * reused through each card's TargetUnit or created and linked to it, then indexed, marked and
 * written back beside the cards.
 */
#include "combat/run/init_combat_units_system.hpp"

#include "gen/assets/unit_scriptable_entity_base.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/unit.hpp"
#include "model/assets/unit_scriptable_entity.hpp"

namespace CoreCombat::Systems {

InitCombatUnitsSystem::InitCombatUnitsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.player().CreateCollector(
          PlayerMatcher::AllOf({PlayerMatcher::ZonePoint(), PlayerMatcher::CombatUnits()})
              .NoneOf({PlayerMatcher::CombatAI()}))),
      _contexts(contexts) {}

// Only a party with cards but no unit list passes, so the list written by Execute keeps the same
// party from being filled twice.
bool InitCombatUnitsSystem::Filter(PlayerEntity* player) {
    return player->hasCombatUnits() && player->hasZonePoint() && !player->combatUnits()->Units &&
           player->combatUnits()->UnitCards;
}

void InitCombatUnitsSystem::Execute(std::vector<PlayerEntity*>& players) {
    for (PlayerEntity* player : players) {
        // Copied because ReplaceCombatUnits below rewrites the component this list comes from.
        const std::vector<InventoryEntity*> cards = *player->combatUnits()->UnitCards;
        std::vector<UnitEntity*> units;
        for (InventoryEntity* card : cards) {
            // A card that already has a unit keeps it, along with whatever state that unit is in;
            // Setup runs only for new ones.
            if (card->hasTargetUnit()) {
                units.push_back(card->targetUnit()->Value);
                continue;
            }
            UnitEntity* unit = _contexts.unit().CreateEntity();
            const UnitScriptableEntity* definition = card->unit()->Asset;
            unit->AddAsset(definition);
            definition->Setup(*unit);
            if (unit->hasGameObject()) {
                unit->RemoveGameObject();
            }
            // This link is what lets a later pass find the unit again instead of creating a second
            // one for the card.
            card->AddTargetUnit(unit);
            units.push_back(unit);
        }
        // Indices follow card order from 0: three cards give 0, 1 and 2.
        for (std::size_t i = 0; i < units.size(); ++i) {
            units[i]->ReplaceCombatIndex(static_cast<std::int32_t>(i));
            units[i]->isInitCombat(true);
        }
        player->ReplaceCombatUnits(cards, units);
    }
}

}  // namespace CoreCombat::Systems

/*
 * Collects the party's dead units, revives one picked by the engine's random generator, and
 * completes the level whether or not anyone was revived.
 */
#include "combat/levels/ressurection_level.hpp"

#include <vector>

#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "platform/engine/engine.hpp"

void RessurectionLevel::OnEntry(Contexts&, PlayerEntity& player, engine::Engine& engine) const {
    // The first slot of a run is entered before the party's units exist: nobody to revive.
    std::vector<UnitEntity*> dead;
    if (player.hasCombatUnits() && player.combatUnits()->Units) {
        for (UnitEntity* unit : *player.combatUnits()->Units) {
            if (unit->isDied()) {
                dead.push_back(unit);
            }
        }
    }
    // With nobody dead no random number is drawn. With three dead the call is Range(0, 3), which
    // must leave out its upper bound for the index to stay within the list.
    if (!dead.empty()) {
        UnitEntity* unit =
            dead[static_cast<std::size_t>(engine.random().Range(0, static_cast<int>(dead.size())))];
        unit->isDied(false);
        if (unit->hasHealth()) {
            unit->ReplaceHealth(unit->health()->MaxValue, unit->health()->MaxValue);
        }
    }
    engine.log().Info("RessurectionLevel");
    CompleteLevel(player);
}

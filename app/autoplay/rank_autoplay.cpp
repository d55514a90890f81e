#include "autoplayer.hpp"

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "model/assets/placement_scriptable_entity.hpp"

namespace tavern::app {

// The placement panel offers the item-making upgrade while the rank is below the template's
// highest; the command system refuses it when the player cannot pay.
void Autoplayer::RaiseItemMakingRanks(PlayerEntity& player) {
    for (PlacementEntity* placement : contexts_.placement().GetEntities()) {
        if (!placement->hasItemMakingRank() || !placement->hasItemMakingRankPrice() ||
            !placement->hasAsset() || placement->asset()->Value == nullptr) {
            continue;
        }
        if (placement->itemMakingRank()->Value < placement->asset()->Value->MakingItemsMaxRank()) {
            NewCommand(player).AddUpgradeItemsMakingCapacity(placement);
        }
    }
}

// The panel offers the guests-rank rebuild once every seat up to the template's limit is
// bought; the command system checks the player's rank and purse.
void Autoplayer::RaiseGuestsRanks(PlayerEntity& player) {
    for (PlacementEntity* placement : contexts_.placement().GetEntities()) {
        if (!placement->hasGuestsRank() || !placement->hasGuestsRankPrice() ||
            !placement->hasGuests() || !placement->hasAsset() ||
            placement->asset()->Value == nullptr) {
            continue;
        }
        if (placement->guests()->Capacity >= placement->asset()->Value->GuestsLimit()) {
            NewCommand(player).AddUpgradeGuestsRank(placement);
        }
    }
}

}  // namespace tavern::app

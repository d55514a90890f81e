#include "tavern/systems/rank/update_player_rank_system.hpp"

#include <cmath>

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "tavern/core_config.hpp"

namespace Core::Systems::Player {

UpdatePlayerRankSystem::UpdatePlayerRankSystem(Contexts& contexts,
                                               const Scriptables::CoreConfig& config)
    : ReactiveSystem(contexts.inventory().CreateCollector(InventoryMatcher::AllOf(
          {InventoryMatcher::Asset(), InventoryMatcher::Player(), InventoryMatcher::Currency(),
           InventoryMatcher::PrimaryItem()}))),
      _config(config) {}

bool UpdatePlayerRankSystem::Filter(InventoryEntity* entity) {
    if (!entity->hasPlayer() || !entity->hasCurrency() || !entity->isPrimaryItem() ||
        !entity->hasAsset()) {
        return false;
    }
    const PlayerEntity* owner = entity->player()->Entity;
    return owner != nullptr && owner->isEnabled() && owner->hasPrice() && owner->hasRank() &&
           owner->price()->Currency == entity->asset()->Value;
}

void UpdatePlayerRankSystem::Execute(std::vector<InventoryEntity*>& entities) {
    for (InventoryEntity* wallet : entities) {
        PlayerEntity& owner = *wallet->player()->Entity;
        while (wallet->currency()->Value >= owner.price()->Amount) {
            const double price = owner.price()->Amount.Value();
            const std::int32_t rank = owner.rank()->Value;
            const double grown = std::floor(price * _config.PlayerUpgradeExpBase());
            const double stepped = price + _config.RankProgression().Value() * (rank + 1);
            const double next = grown > stepped ? grown : stepped;
            // A price that does not grow would raise the rank forever; the configuration
            // refuses such settings, and this keeps a broken state from hanging the frame.
            if (!(next > price)) {
                break;
            }
            owner.ReplacePrice(Types::CurrencyNumber(next), owner.price()->Currency);
            owner.ReplaceLastPrice(Types::CurrencyNumber(price));
            owner.ReplaceRank(rank + 1);
        }
    }
}

}  // namespace Core::Systems::Player

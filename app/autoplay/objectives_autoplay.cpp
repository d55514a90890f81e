#include "autoplay/objectives_autoplay.hpp"

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/objective.hpp"
#include "gen/player.hpp"

namespace tavern::app {

long ObjectivesAutoplay::Step(PlayerEntity& player, double gameSeconds) {
    long issued = 0;
    if (gameSeconds >= nextTake_) {
        nextTake_ = gameSeconds + 1.0;
        issued += TakeRewards(player);
    }
    if (gameSeconds >= nextFuse_) {
        nextFuse_ = gameSeconds + 5.0;
        issued += FuseSpareCopy(player);
    }
    return issued;
}

long ObjectivesAutoplay::TakeRewards(PlayerEntity& player) {
    long issued = 0;
    for (ObjectiveEntity* objective : contexts_.objective().GetEntities()) {
        if (objective->isComplete() && !objective->isDestroyed() && objective->hasPlayer() &&
            objective->player()->Entity == &player) {
            CommandEntity& command = *contexts_.command().CreateEntity();
            command.AddPlayer(&player);
            command.AddTakeObjectiveReward(objective);
            ++issued;
        }
    }
    return issued;
}

long ObjectivesAutoplay::FuseSpareCopy(PlayerEntity& player) {
    bool fuseOpen = false;
    for (ObjectiveEntity* objective : contexts_.objective().GetEntities()) {
        fuseOpen = fuseOpen || (objective->isFuseItems() && !objective->isComplete() &&
                                objective->hasPlayer() && objective->player()->Entity == &player);
    }
    if (!fuseOpen) {
        return 0;
    }
    for (InventoryEntity* card : contexts_.inventory().GetEntities()) {
        if (card->hasUnit() && card->isPrimaryItem() && !card->isDestroyed() && card->hasCount() &&
            card->count()->Value > 1 && card->hasPlayer() && card->player()->Entity == &player) {
            CommandEntity& command = *contexts_.command().CreateEntity();
            command.AddPlayer(&player);
            command.AddDestructItem(card, 1);
            return 1;
        }
    }
    return 0;
}

}  // namespace tavern::app

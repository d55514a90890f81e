#include "autoplayer.hpp"

#include <unordered_set>
#include <vector>

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"

namespace tavern::app {

namespace {

// The placement with the smallest `key` among those `eligible` accepts (the first on a tie), or
// nullptr when none is.
template <class Eligible, class Key>
PlacementEntity* Least(Contexts& contexts, Eligible eligible, Key key) {
    PlacementEntity* least = nullptr;
    for (PlacementEntity* placement : contexts.placement().GetEntities()) {
        if (eligible(*placement) && (least == nullptr || key(*placement) < key(*least))) {
            least = placement;
        }
    }
    return least;
}

}  // namespace

void Autoplayer::Step(double gameSeconds) {
    PlayerEntity* player = contexts_.player().localEntity();
    if (player == nullptr) {
        return;
    }
    if (tutorial_ != nullptr && tutorial_->Step()) {
        return;
    }
    if (meta_ != nullptr && meta_->Step(gameSeconds, *player)) {
        return;
    }
    if (tavern_) {
        commands_ += tavern_->Step(gameSeconds);
    } else if (gameSeconds >= nextRevenue_) {
        nextRevenue_ = gameSeconds + 2.0;
        TakeRevenue(*player);
    }
    // With the interface, idle characters are put to work through the placement panel's slots.
    if (gameSeconds >= nextAttach_ && (placement_ == nullptr || !placement_->ScreenShown())) {
        nextAttach_ = gameSeconds + 6.0;
        AttachIdleCharacters(*player);
    }
    if (!tavern_ && gameSeconds >= nextBuild_) {
        nextBuild_ = gameSeconds + 10.0;
        BuildOnFreeSites(*player);
    }
    // With the interface, the placement panel's upgrades are tapped; while a battle hides the
    // tavern's screen they are made as the panel would make them.
    if (placement_ != nullptr && placement_->ScreenShown()) {
        commands_ += placement_->Step(gameSeconds);
    } else {
        StepPanelCommands(*player, gameSeconds);
    }
    commands_ += objectives_.Step(*player, gameSeconds);
    commands_ += dungeon_.Step(gameSeconds, *player);
}

void Autoplayer::StepPanelCommands(PlayerEntity& player, double gameSeconds) {
    if (gameSeconds >= nextUpgrade_) {
        nextUpgrade_ = gameSeconds + 4.0;
        UpgradeLowest(player);
    }
    if (gameSeconds >= nextSeat_) {
        nextSeat_ = gameSeconds + 15.0;
        AddSeat(player);
    }
    if (gameSeconds >= nextMakingRank_) {
        nextMakingRank_ = gameSeconds + 12.0;
        RaiseItemMakingRanks(player);
    }
    if (gameSeconds >= nextGuestsRank_) {
        nextGuestsRank_ = gameSeconds + 20.0;
        RaiseGuestsRanks(player);
    }
}

CommandEntity& Autoplayer::NewCommand(PlayerEntity& player) {
    CommandEntity& command = *contexts_.command().CreateEntity();
    command.AddPlayer(&player);
    ++commands_;
    return command;
}

void Autoplayer::TakeRevenue(PlayerEntity& player) {
    for (PlacementEntity* placement : contexts_.placement().GetEntities()) {
        if (placement->hasRevenue() && placement->revenue()->Amount.Value() > 0) {
            NewCommand(player).AddTakeRevenue(placement);
        }
    }
}

void Autoplayer::UpgradeLowest(PlayerEntity& player) {
    PlacementEntity* lowest = Least(
        contexts_,
        [](const PlacementEntity& placement) {
            return placement.hasLevel() && placement.hasPrice();
        },
        [](const PlacementEntity& placement) { return placement.level()->Value; });
    if (lowest != nullptr) {
        NewCommand(player).AddUpgradePlacement(lowest, false);
    }
}

void Autoplayer::AttachIdleCharacters(PlayerEntity& player) {
    std::vector<InventoryEntity*> idle;
    for (InventoryEntity* card : contexts_.inventory().GetEntities()) {
        if (card->hasUnit() && card->isPrimaryItem() && card->hasTargetUnit() &&
            card->hasPlayer() && card->player()->Entity == &player && card->hasAsset() &&
            !IsWorking(*card, player)) {
            idle.push_back(card);
        }
    }
    auto next = idle.begin();
    for (PlacementEntity* placement : contexts_.placement().GetEntities()) {
        if (next == idle.end()) {
            return;
        }
        if (placement->hasWorkers() &&
            placement->workers()->Units.size() <
                static_cast<std::size_t>(placement->workers()->Capacity)) {
            NewCommand(player).AddAttachWorker(-1, (*next)->asset()->Value, placement);
            ++next;
        }
    }
    if (next != idle.end() && player.hasServiceWorkers() &&
        player.serviceWorkers()->Units.size() <
            static_cast<std::size_t>(player.serviceWorkers()->Capacity)) {
        NewCommand(player).AddAttachServiceWorker(-1, (*next)->asset()->Value);
    }
}

void Autoplayer::BuildOnFreeSites(PlayerEntity& player) {
    std::unordered_set<const PlacementPoint*> taken;
    for (PlacementEntity* placement : contexts_.placement().GetEntities()) {
        if (placement->hasOwnerPoint()) {
            taken.insert(placement->ownerPoint()->Value);
        }
    }
    for (GameEntity* site : contexts_.game().GetEntities()) {
        if (!site->hasPlacementPoint() || site->isLock() ||
            taken.count(site->placementPoint()->Value) != 0) {
            continue;
        }
        NewCommand(player).AddBuildPlacement(site->placementPoint()->Value, 0);
    }
}

void Autoplayer::AddSeat(PlayerEntity& player) {
    PlacementEntity* fewest = Least(
        contexts_,
        [](const PlacementEntity& placement) {
            return placement.hasGuests() && placement.hasGuestsCapacityPrice();
        },
        [](const PlacementEntity& placement) { return placement.guests()->Capacity; });
    if (fewest != nullptr) {
        NewCommand(player).AddUpgradeGuestsCapacity(fewest);
    }
}

}  // namespace tavern::app

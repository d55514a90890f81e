#include "autoplayer.hpp"

#include <unordered_set>

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"

namespace tavern::app {

void Autoplayer::Step(double gameSeconds) {
    PlayerEntity* player = contexts_.player().localEntity();
    if (player == nullptr) {
        return;
    }
    if (gameSeconds >= nextRevenue_) {
        nextRevenue_ = gameSeconds + 2.0;
        TakeRevenue(*player);
    }
    if (gameSeconds >= nextUpgrade_) {
        nextUpgrade_ = gameSeconds + 5.0;
        UpgradeLowest(*player);
    }
    if (gameSeconds >= nextBuild_) {
        nextBuild_ = gameSeconds + 10.0;
        BuildOnFreeSites(*player);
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
    PlacementEntity* lowest = nullptr;
    for (PlacementEntity* placement : contexts_.placement().GetEntities()) {
        if (placement->hasLevel() &&
            (lowest == nullptr || placement->level()->Value < lowest->level()->Value)) {
            lowest = placement;
        }
    }
    if (lowest != nullptr) {
        NewCommand(player).AddUpgradePlacement(lowest, false);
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

}  // namespace tavern::app

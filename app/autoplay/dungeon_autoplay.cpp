#include "autoplay/dungeon_autoplay.hpp"

#include <algorithm>
#include <vector>

#include "combat/levels/i_levels_provider.hpp"
#include "combat/levels/ressurection_level.hpp"
#include "combat/levels/run_position.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"

namespace tavern::app {

namespace {

constexpr std::size_t kPartySize = 3;

std::int32_t CardLevel(const InventoryEntity& card) {
    return card.hasLevel() ? card.level()->Value : 0;
}

}  // namespace

long DungeonAutoplay::Step(double gameSeconds, PlayerEntity& player) {
    if (levels_ == nullptr) {
        return 0;
    }
    const long before = issued_;
    if (battle_.Step(player)) {
        ++issued_;
    }
    if (!player.hasZonePoint()) {
        if (gameSeconds >= nextZone_) {
            nextZone_ = gameSeconds + kZoneInterval;
            PlayNextZone(player);
        }
    } else if (gameSeconds >= nextMove_) {
        nextMove_ = gameSeconds + kRunInterval;
        GoOn(player);
    }
    return issued_ - before;
}

CommandEntity& DungeonAutoplay::NewCommand(PlayerEntity& player) {
    CommandEntity& command = *contexts_.command().CreateEntity();
    command.AddPlayer(&player);
    ++issued_;
    return command;
}

void DungeonAutoplay::PlayNextZone(PlayerEntity& player) {
    const auto zones = levels_->Zones();
    if (zones.empty()) {
        return;
    }
    std::vector<InventoryEntity*> cards;
    for (InventoryEntity* item : contexts_.inventory().GetEntities()) {
        if (item->hasPlayer() && item->player()->Entity == &player && item->hasUnit() &&
            item->hasTargetUnit() && !item->isDestroyed()) {
            cards.push_back(item);
        }
    }
    if (cards.empty()) {
        return;
    }
    std::stable_sort(cards.begin(), cards.end(),
                     [](const InventoryEntity* a, const InventoryEntity* b) {
                         return CardLevel(*a) > CardLevel(*b);
                     });
    cards.resize(std::min(cards.size(), kPartySize));
    const std::int32_t zone = zoneIndex_;
    zoneIndex_ = (zoneIndex_ + 1) % static_cast<std::int32_t>(zones.size());
    NewCommand(player).AddPlayZone(zone, cards);
}

void DungeonAutoplay::GoOn(PlayerEntity& player) {
    const GameEntity* game = contexts_.game().localEntity();
    if (game != nullptr && game->hasCombat()) {
        if (game->isCombatEnd()) {
            NewCommand(player).isLeaveCombat(true);
        } else if (PartyWeak(player)) {
            NewCommand(player).isLeaveDungeon(true);
        }
        return;
    }
    if (PartyWeak(player)) {
        NewCommand(player).isLeaveDungeon(true);
        return;
    }
    const auto position = RunPosition::Current(*levels_, player);
    if (!position) {
        NewCommand(player).isLeaveDungeon(true);
        return;
    }
    if (!player.zonePoint()->IsCompleted) {
        // An unfinished level, as a load leaves it: enter it again.
        NewCommand(player).AddMoveToNextLevel(0);
        return;
    }
    const auto& links = position->slot->NextIndices();
    if (links.empty() || position->IsLastLine()) {
        return;
    }
    std::int32_t choice = 0;
    if (PartyHasDead(player)) {
        const auto& point = *player.zonePoint();
        for (std::size_t i = 0; i < links.size(); ++i) {
            const auto next =
                RunPosition::Find(*levels_, point.ZoneIndex, point.LineIndex + 1, links[i]);
            if (next && dynamic_cast<const RessurectionLevel*>(next->Level()) != nullptr) {
                choice = static_cast<std::int32_t>(i);
                break;
            }
        }
    }
    NewCommand(player).AddMoveToNextLevel(choice);
}

bool DungeonAutoplay::PartyWeak(const PlayerEntity& player) const {
    if (!player.hasCombatUnits() || !player.combatUnits()->Units) {
        return false;
    }
    const auto alive = player.combatUnits()->AliveUnits();
    return !alive.empty() && std::all_of(alive.begin(), alive.end(), [](const UnitEntity* unit) {
        return unit->hasHealth() && unit->health()->Value < unit->health()->MaxValue / 4.0F;
    });
}

bool DungeonAutoplay::PartyHasDead(const PlayerEntity& player) const {
    if (!player.hasCombatUnits() || !player.combatUnits()->Units) {
        return false;
    }
    const auto& units = *player.combatUnits()->Units;
    return std::any_of(units.begin(), units.end(),
                       [](const UnitEntity* unit) { return unit->isDied(); });
}

}  // namespace tavern::app

/*
 * Drives dungeon runs by game time. Each step lets the battle player act first, then does at most
 * one of these: tidy the tab, close a finished battle, close the map, enter a zone or move the run
 * on. With a canvas, TapZone and TapRun read what is shown and make the next tap; without one,
 * PlayNextZone and GoOn create command entities. choosingZone_ marks a tab visit that spans
 * several steps, nextZone_ and nextMove_ space the work, and issued_ is a running count whose
 * growth Step returns.
 */
#include "autoplay/dungeon_autoplay.hpp"

#include <algorithm>
#include <string>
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
#include "platform/engine/game_object.hpp"
#include "ui/dungeon/ui_dungeons.hpp"
#include "ui/dungeon/ui_dungeons_item.hpp"
#include "ui/meta/cards/ui_characters.hpp"

namespace tavern::app {

namespace {

// An upper limit, not a requirement: a player with one or two fitting cards still enters a zone.
constexpr std::size_t kPartySize = 3;
// Between two taps of one visit to the tab: a tap lands in the next frame.
constexpr double kTapInterval = 0.25;

// A card without a level counts as level 0, so it stays eligible for the party.
std::int32_t CardLevel(const InventoryEntity& card) {
    return card.hasLevel() ? card.level()->Value : 0;
}

// A card of the player's that can join the party.
bool IsPartyCard(const InventoryEntity& item, const PlayerEntity& player) {
    return item.hasPlayer() && item.player()->Entity == &player && item.hasUnit() &&
           item.hasTargetUnit() && !item.isDestroyed();
}

}  // namespace

long DungeonAutoplay::Step(double gameSeconds, PlayerEntity& player, bool tavernsTurn) {
    if (levels_ == nullptr) {
        return 0;
    }
    const long before = issued_;
    if (battle_.Step(player)) {
        ++issued_;
    }
    // Stored before the calls below, because CloseIdleTab and Outlasting read the time from here
    // instead of taking it as an argument.
    lastSeconds_ = gameSeconds;
    const bool taps = screen_.available();
    // Skipped while a zone is being chosen: the chooser, rewards and zone list are then stages of
    // TapZone, and closing them would undo its taps. A tap made here ends the step and is not
    // added to issued_.
    if (taps && !choosingZone_ && gameSeconds >= nextMove_ && CloseIdleTab(player)) {
        nextMove_ = gameSeconds + kTapInterval;
        return issued_ - before;
    }
    const GameEntity* game = contexts_.game().localEntity();
    if (!player.hasZonePoint() && game != nullptr && game->hasCombat()) {
        // The run ended in its battle (lost, or left): the battle screen shows the outcome
        // until its continue button closes the battle, and no zone can be entered before.
        if (game->isCombatEnd() && gameSeconds >= nextMove_) {
            issued_ += battle_.Continue(player) ? 1 : 0;
            nextMove_ = gameSeconds + kTapInterval;
        }
    } else if (tavernsTurn && !choosingZone_ && (game == nullptr || !game->hasCombat())) {
        if (taps && gameSeconds >= nextMove_ && screen_.Shown("Dungeon/Map")) {
            screen_.Tap("Dungeon/Map/Close");
            nextMove_ = gameSeconds + kTapInterval;
        }
    } else if (!player.hasZonePoint()) {
        // A new visit waits for nextZone_; one already begun goes on at the shorter tap interval.
        if (gameSeconds >= nextZone_ || (taps && choosingZone_ && gameSeconds >= nextMove_)) {
            // Set on the first step of a visit only. A visit begun at 30.0 puts the next at 210.0,
            // however many taps it takes. If TapZone gives up early with false, the retry waits
            // for that time too.
            if (!choosingZone_) {
                nextZone_ = gameSeconds + kZoneInterval;
            }
            if (taps) {
                choosingZone_ = TapZone(player);
                nextMove_ = gameSeconds + kTapInterval;
            } else {
                PlayNextZone(player);
            }
        }
    } else if (gameSeconds >= nextMove_) {
        // A run can outlast the interval between runs: the next one waits a rest after this
        // one ends, so that the tavern's and meta screens get their turn between runs.
        nextZone_ = std::max(nextZone_, gameSeconds + kRestAfterRun);
        choosingZone_ = false;
        const bool more = taps && TapRun(player);
        if (!taps) {
            GoOn(player);
        }
        // With true from TapRun the next tap follows 0.25 seconds later, as for a notice that
        // needs its confirmation. The command path always waits the full 2.0 seconds.
        nextMove_ = gameSeconds + (more ? kTapInterval : kRunInterval);
    }
    return issued_ - before;
}

bool DungeonAutoplay::Wants(double gameSeconds, PlayerEntity& player) const {
    if (levels_ == nullptr) {
        return false;
    }
    // A visit under way must be finished, so this comes before the test of nextZone_, which the
    // visit's first step has already moved into the future.
    if (choosingZone_) {
        return true;
    }
    const GameEntity* game = contexts_.game().localEntity();
    if (game != nullptr && game->hasCombat()) {
        return false;
    }
    if (!player.hasZonePoint()) {
        // Asked every step: whether there is a party at all, without choosing it.
        if (gameSeconds < nextZone_) {
            return false;
        }
        const auto& items = contexts_.inventory().GetEntities();
        return std::any_of(items.begin(), items.end(),
                           [&](const InventoryEntity* item) { return IsPartyCard(*item, player); });
    }
    // A completed last level leaves nothing to go on to.
    const auto position = RunPosition::Current(*levels_, player);
    // A missing position also counts as something to do, since TapRun and GoOn answer it by
    // leaving the dungeon.
    return !position || !player.zonePoint()->IsCompleted ||
           (!position->slot->NextIndices().empty() && !position->IsLastLine());
}

CommandEntity& DungeonAutoplay::NewCommand(PlayerEntity& player) {
    CommandEntity& command = *contexts_.command().CreateEntity();
    command.AddPlayer(&player);
    ++issued_;
    return command;
}

bool DungeonAutoplay::CloseIdleTab(PlayerEntity& player) {
    // The open tab covers the tavern's screens: it is closed whenever it has nothing to show.
    const bool inRun = player.hasZonePoint();
    // A unit chooser left open over the party covers the tab's buttons.
    if (screen_.Shown("Dungeon/Chooser/Root")) {
        return screen_.Tap("Dungeon/Chooser/Root/Close");
    }
    // Once a zone is due, the rewards and the zone list are left open, because TapZone starts from
    // them. The chooser above is closed whatever the time.
    if (!inRun && gameSecondsUntilZone() > 0 && screen_.Shown("Dungeon/Rewards")) {
        return screen_.Tap("Dungeon/Rewards/Continue");
    }
    if (!inRun && gameSecondsUntilZone() > 0 && screen_.Shown("Dungeon/Zones")) {
        return screen_.Tap("Dungeon/Zones/Close");
    }
    return false;
}

UI::UIDungeons* DungeonAutoplay::Panel() const {
    engine::GameObject* panel = screen_.Find("Dungeon");
    return panel != nullptr ? panel->GetComponent<UI::UIDungeons>() : nullptr;
}

// Gives nullptr if any link of the chain is missing or the tile is inactive; TapZone then closes
// the chooser instead of tapping.
const engine::GameObject* DungeonAutoplay::ChooserTile(InventoryEntity& card) const {
    const engine::GameObject* chooser = screen_.Find("Dungeon/Chooser");
    const auto* list = chooser != nullptr ? chooser->GetComponent<UI::UICharacters>() : nullptr;
    const auto* link = list != nullptr ? list->FindLink(&card) : nullptr;
    const auto* element = link != nullptr ? link->Element.get() : nullptr;
    return element != nullptr && element->gameObject().activeInHierarchy() ? &element->gameObject()
                                                                           : nullptr;
}

std::vector<InventoryEntity*> DungeonAutoplay::PartyCards(PlayerEntity& player) const {
    std::vector<InventoryEntity*> cards;
    for (InventoryEntity* item : contexts_.inventory().GetEntities()) {
        if (IsPartyCard(*item, player)) {
            cards.push_back(item);
        }
    }
    // Highest level first, and the stable sort keeps cards of equal level in the order they were
    // gathered. Levels 2, 5, 5, 1 give 5, 5, 2.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const InventoryEntity* a, const InventoryEntity* b) {
                         return CardLevel(*a) > CardLevel(*b);
                     });
    // The minimum matters: resizing two cards to three would append a null pointer.
    cards.resize(std::min(cards.size(), kPartySize));
    return cards;
}

// Works as a state machine whose state is the canvas itself: each call looks at what is shown and
// makes the tap that leads on from there. True keeps the visit open for another call; false ends
// it, whether it is finished or a tap failed.
bool DungeonAutoplay::TapZone(PlayerEntity& player) {
    UI::UIDungeons* panel = Panel();
    const auto zones = levels_->Zones();
    if (panel == nullptr || zones.empty()) {
        return false;
    }
    if (!screen_.Shown("Dungeon")) {
        return screen_.Tap("DungeonTab");
    }
    if (screen_.Shown("Dungeon/Rewards")) {
        return screen_.Tap("Dungeon/Rewards/Continue");
    }
    if (screen_.Shown("Dungeon/Units")) {
        const std::vector<InventoryEntity*> cards = PartyCards(player);
        const auto& party = panel->Party();
        InventoryEntity* missing = nullptr;
        // Finds the highest-level chosen card not yet in the panel's party. A full party leaves
        // this null even if it holds other cards, so the start button is next.
        for (InventoryEntity* card : cards) {
            if (missing == nullptr && party.size() < kPartySize &&
                std::find(party.begin(), party.end(), card) == party.end()) {
                missing = card;
            }
        }
        // The add button opens the unit chooser over the tab; the card's tile answers it.
        if (screen_.Shown("Dungeon/Chooser/Root")) {
            const engine::GameObject* tile = missing != nullptr ? ChooserTile(*missing) : nullptr;
            return tile != nullptr ? screen_.Tap(*tile) : screen_.Tap("Dungeon/Chooser/Root/Close");
        }
        if (missing != nullptr) {
            return screen_.Tap("Dungeon/Units/Slots/Add");
        }
        if (cards.empty()) {
            return false;
        }
        screen_.Tap("Dungeon/Units/Play");
        // The tab closes behind, leaving the tavern's screens free.
        screen_.Tap("Dungeon/Zones/Close");
        // Moves on to the next zone and wraps round: with three zones the index goes 0, 1, 2, 0.
        // The empty check at the top keeps the divisor above zero.
        zoneIndex_ = (zoneIndex_ + 1) % static_cast<std::int32_t>(zones.size());
        ++issued_;
        return false;
    }
    if (screen_.Shown("Dungeon/Zones")) {
        return screen_.Tap("Dungeon/Zones/Zone" + std::to_string(zoneIndex_));
    }
    return false;
}

bool DungeonAutoplay::TapRun(PlayerEntity& player) {
    const GameEntity* game = contexts_.game().localEntity();
    if (game != nullptr && game->hasCombat()) {
        // The battle screen's own buttons: continue once it has ended, leave when the party
        // is weak or the battle has gone on for longer than a player would wait.
        if (battleSince_ < 0) {
            battleSince_ = lastSeconds_;
            enemyAtStart_ = -1.0;
        }
        // Tried again on later calls while it is not positive, since EnemyHealth gives 0 until the
        // enemy's units are there. Outlasting makes no estimate before it has this figure.
        if (enemyAtStart_ <= 0.0) {
            enemyAtStart_ = EnemyHealth(player);
        }
        if (game->isCombatEnd()) {
            issued_ += battle_.Continue(player) ? 1 : 0;
            return true;
        }
        if (PartyWeak(player) || Outlasting(player)) {
            issued_ += battle_.Leave(player) ? 1 : 0;
            return true;
        }
        return false;
    }
    // Outside a battle the clock is cleared, so that the next battle seen here starts its own.
    battleSince_ = -1;
    if (screen_.Shown("../Notice")) {
        return screen_.Tap("../Notice/Success");
    }
    if (!screen_.Shown("Dungeon/Map")) {
        return screen_.Tap("DungeonTab");
    }
    const auto position = RunPosition::Current(*levels_, player);
    if (PartyWeak(player) || !position) {
        return screen_.Tap("Dungeon/Map/Leave");
    }
    UI::UIDungeons* panel = Panel();
    const auto& point = *player.zonePoint();
    // For an unfinished level the target is the node the party stands on, which enters it again.
    glm::ivec2 target{point.LineIndex, point.LevelIndex};
    if (point.IsCompleted) {
        const auto& links = position->slot->NextIndices();
        // Must come before the indexing below, because ChooseLink returns 0 even when there are no
        // links.
        if (links.empty() || position->IsLastLine()) {
            screen_.Tap("Dungeon/Map/Close");
            return false;
        }
        target = {point.LineIndex + 1, links[static_cast<std::size_t>(ChooseLink(player))]};
    }
    UI::UIDungeonsItem* node = panel != nullptr ? panel->Node(target) : nullptr;
    if (node == nullptr || !screen_.Tap(node->gameObject())) {
        screen_.Tap("Dungeon/Map/Close");
        return false;
    }
    screen_.Tap("Dungeon/Map/Close");
    ++issued_;
    return false;
}

// Returns an index into NextIndices. With links 4 and 7, a dead member and a resurrection level at
// 7, the result is 1. Only the next line is searched, and 0 is the answer when nothing there
// matches.
std::int32_t DungeonAutoplay::ChooseLink(const PlayerEntity& player) const {
    const auto position = RunPosition::Current(*levels_, player);
    if (!position || !PartyHasDead(player)) {
        return 0;
    }
    const auto& links = position->slot->NextIndices();
    const auto& point = *player.zonePoint();
    for (std::size_t i = 0; i < links.size(); ++i) {
        const auto next =
            RunPosition::Find(*levels_, point.ZoneIndex, point.LineIndex + 1, links[i]);
        if (next && dynamic_cast<const RessurectionLevel*>(next->Level()) != nullptr) {
            return static_cast<std::int32_t>(i);
        }
    }
    return 0;
}

void DungeonAutoplay::PlayNextZone(PlayerEntity& player) {
    const auto zones = levels_->Zones();
    if (zones.empty()) {
        return;
    }
    // Checked before zoneIndex_ advances, so a player without party cards does not use up a zone's
    // turn.
    std::vector<InventoryEntity*> cards = PartyCards(player);
    if (cards.empty()) {
        return;
    }
    const std::int32_t zone = zoneIndex_;
    zoneIndex_ = (zoneIndex_ + 1) % static_cast<std::int32_t>(zones.size());
    NewCommand(player).AddPlayZone(zone, cards);
}

// The counterpart of TapRun without a canvas, creating at most one command per call. In a battle
// it leaves only for a weak party and does not consult Outlasting.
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
    // The same end-of-run test as in Wants, which reports nothing to do here; the two have to
    // agree.
    if (links.empty() || position->IsLastLine()) {
        return;
    }
    NewCommand(player).AddMoveToNextLevel(ChooseLink(player));
}

bool DungeonAutoplay::PartyWeak(const PlayerEntity& player) const {
    if (!player.hasCombatUnits() || !player.combatUnits()->Units) {
        return false;
    }
    const auto alive = player.combatUnits()->AliveUnits();
    // The first test is needed because all_of is true for an empty range. With a maximum of 100, a
    // unit at 24 is weak and one at 25 is not; a single living unit that is not weak, or has no
    // health component, makes the result false.
    return !alive.empty() && std::all_of(alive.begin(), alive.end(), [](const UnitEntity* unit) {
        return unit->hasHealth() && unit->health()->Value < unit->health()->MaxValue / 4.0F;
    });
}

double DungeonAutoplay::EnemyHealth(const PlayerEntity& player) const {
    const GameEntity* game = contexts_.game().localEntity();
    const PlayerEntity* enemy = game != nullptr ? game->GetEnemyPlayer(&player) : nullptr;
    if (enemy == nullptr || !enemy->hasCombatUnits() || !enemy->combatUnits()->Units) {
        return 0.0;
    }
    double health = 0.0;
    for (const UnitEntity* unit : enemy->combatUnits()->AliveUnits()) {
        // Negative health is raised to 0 so that it cannot lower the sum of the others.
        health += unit->hasHealth() ? std::max(unit->health()->Value, 0.0F) : 0.0F;
    }
    return health;
}

bool DungeonAutoplay::Outlasting(const PlayerEntity& player) const {
    const double elapsed = lastSeconds_ - battleSince_;
    if (elapsed > kBattlePatience) {
        return true;
    }
    if (elapsed < kBattlePace || enemyAtStart_ <= 0.0) {
        return false;
    }
    const double left = EnemyHealth(player);
    const double dealt = enemyAtStart_ - left;
    // Projects the total time from the damage dealt so far. With 1000 at the start and 600 left
    // after 200 seconds, 400 was dealt and the estimate is 200 + 200 * 600 / 400 = 500, so the
    // battle goes on; with 700 left it is about 667, over the limit of 600. An enemy that has lost
    // nothing, or gained health, counts as outlasting, which also avoids dividing by zero.
    return dealt <= 0.0 || elapsed + elapsed * left / dealt > kBattlePatience;
}

bool DungeonAutoplay::PartyHasDead(const PlayerEntity& player) const {
    if (!player.hasCombatUnits() || !player.combatUnits()->Units) {
        return false;
    }
    // Goes through Units rather than the AliveUnits that PartyWeak judges, since it is the dead
    // that are sought.
    const auto& units = *player.combatUnits()->Units;
    return std::any_of(units.begin(), units.end(),
                       [](const UnitEntity* unit) { return unit->isDied(); });
}

}  // namespace tavern::app

// Ten autoplayed minutes of the shipped game on a fresh data folder reach the dungeon: a run
// starts with the starting cards, its opening loot stop is credited, a battle is set up with
// enemies as the level asks for them, and the battle screen is played by taps to a victory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "combat/levels/battle_level.hpp"
#include "combat/levels/loot_level.hpp"
#include "fresh_run.hpp"
#include "game_host.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/ui_driver.hpp"
#include "run_command.hpp"
#include "ui/battle/ui_ability_list.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

class DungeonProbe : public RunObserver {
public:
    std::set<std::string> party;
    std::vector<std::string> strongerLeftOut;
    bool lootStopCredited = false;
    int battles = 0;
    std::vector<std::string> badEnemies;
    // What the battle screen showed: a victory on its end panel, and the bar's choice of an
    // ability by a tap.
    bool victoryShown = false;
    bool abilityChosen = false;

    void AfterFrame(GameHost& host) override {
        Contexts& contexts = host.contexts();
        ui::UiDriver driver(host.engine());
        const engine::GameObject* victory = driver.Find("Canvas/Battle/Screen/End/Panel/Victory");
        victoryShown = victoryShown || (victory != nullptr && victory->activeInHierarchy());
        const engine::GameObject* bar = driver.Find("Canvas/Battle/Screen/Actions");
        const auto* actions = bar != nullptr ? bar->GetComponent<UI::UIAbilityList>() : nullptr;
        abilityChosen = abilityChosen || (actions != nullptr && actions->ChosenIndex() >= 0);
        PlayerEntity* player = contexts.player().localEntity();
        if (player == nullptr || !player->hasZonePoint() || !player->hasCombatUnits()) {
            return;
        }
        if (party.empty() && player->combatUnits()->UnitCards) {
            const auto& cards = *player->combatUnits()->UnitCards;
            int weakest = std::numeric_limits<int>::max();
            for (const InventoryEntity* card : cards) {
                party.insert(card->asset()->Value->id());
                weakest = std::min(weakest, Level(*card));
            }
            // No card of the player's left out is above the weakest one taken.
            for (const InventoryEntity* card : contexts.inventory().GetEntities()) {
                if (card->hasPlayer() && card->player()->Entity == player && card->hasUnit() &&
                    card->hasTargetUnit() && !card->isDestroyed() &&
                    std::find(cards.begin(), cards.end(), card) == cards.end() &&
                    Level(*card) > weakest) {
                    strongerLeftOut.push_back(card->asset()->Value->id());
                }
            }
        }
        if (player->zonePoint()->LineIndex == 0 && player->zonePoint()->IsCompleted &&
            player->hasZoneRewards()) {
            lootStopCredited = true;
        }
        GameEntity* game = contexts.game().localEntity();
        if (game == nullptr || !game->hasStep() || game == seen_) {
            return;
        }
        seen_ = game->hasStep() ? game : nullptr;
        ++battles;
        const auto* level = dynamic_cast<const BattleLevel*>(game->level()->Config);
        const int dungeon = player->dungeonLevel()->Value;
        for (const UnitEntity* enemy : *game->CombatPlayerAI()->combatUnits()->Units) {
            const int at = enemy->level()->Value;
            if (level == nullptr || !enemy->hasHealth() || enemy->health()->MaxValue <= 0 ||
                at < level->LevelMin() + dungeon - 1 || at > level->LevelMax() + dungeon - 1) {
                badEnemies.push_back(enemy->asset()->Value->id());
            }
        }
    }

private:
    static int Level(const InventoryEntity& card) {
        return card.hasLevel() ? card.level()->Value : 0;
    }

    const GameEntity* seen_ = nullptr;
};

TEST(DungeonAutoplayTest, TenMinutesStartARunCreditItsLootStopAndSetUpABattle) {
    RunOptions options = FreshRun("tavern_dungeon_autoplay", 10, true);
    const fs::path data = options.data;
    std::ostringstream out;
    std::ostringstream err;
    DungeonProbe probe;
    ASSERT_EQ(RunGame(options, out, err, &probe), 0) << out.str() << err.str();
    EXPECT_EQ(err.str().find("game error"), std::string::npos) << err.str();
    // Three cards went through the chooser, the strongest the player had.
    EXPECT_EQ(probe.party.size(), 3u);
    EXPECT_TRUE(probe.strongerLeftOut.empty()) << probe.strongerLeftOut.front();
    EXPECT_TRUE(probe.lootStopCredited);
    EXPECT_GT(probe.battles, 0);
    EXPECT_TRUE(probe.badEnemies.empty());
    EXPECT_TRUE(probe.victoryShown) << "a battle won through the battle screen";
    EXPECT_TRUE(probe.abilityChosen) << "an ability tapped on the action bar";
    fs::remove_all(data);
}

}  // namespace
}  // namespace tavern::app

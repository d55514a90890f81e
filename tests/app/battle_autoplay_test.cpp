// Thirty autoplayed minutes of the shipped game fight the dungeon's battles out: the party's
// steps played by the autoplayer, the computer side's by its own autoplay. Every ability kind
// comes into force or is used, stuns cost steps, poisons strike again, luck gives an extra
// action, defences end, and a whole zone is cleared.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "combat/ability.hpp"
#include "combat/ability_usage_context.hpp"
#include "combat/actions/battle_action.hpp"
#include "combat/effects/skip_stunned_unit_system.hpp"
#include "frame/live_entity.hpp"
#include "game_host.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "gen/unit_effect.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/engine/engine.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "run_command.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;
using Common::LiveEntity;

class BattleProbe : public RunObserver {
public:
    std::set<std::string> kinds;
    int battlesEnded = 0;
    int battlesWon = 0;
    int stunnedSteps = 0;
    int poisonStrikes = 0;
    int luckyActions = 0;
    int defencesCleared = 0;
    int dungeonLevel = 1;
    std::vector<std::string> taggedDescriptions;

    void AfterFrame(GameHost& host) override {
        Contexts& contexts = host.contexts();
        PlayerEntity* player = contexts.player().localEntity();
        GameEntity* game = contexts.game().localEntity();
        if (player == nullptr || game == nullptr) {
            return;
        }
        if (player->hasDungeonLevel()) {
            dungeonLevel = std::max(dungeonLevel, player->dungeonLevel()->Value);
        }
        const bool ended = game->hasCombat() && game->isCombatEnd();
        if (ended && !wasEnded_) {
            ++battlesEnded;
            battlesWon += player->isWinner() ? 1 : 0;
        }
        wasEnded_ = ended;
        Applied(host, contexts);
        Effects(contexts);
        if (!game->hasCombat() || ended) {
            lastSide_ = {};
            defending_.clear();
            return;
        }
        Steps(contexts, *game);
    }

    void Stopped(GameHost& host) override {
        const auto& texts = host.container().Resolve<l10n::LocalisationTable>();
        for (const Ability* ability : host.engine().assets().FindAll<Ability>()) {
            for (const auto& [level, rank] : {std::pair{1, 1}, std::pair{3, 2}}) {
                const std::string text = ability->GetDescription(
                    AbilityUsageContext{&host.contexts(), nullptr, level, rank}, texts);
                if (text.find('<') != std::string::npos || text.find('>') != std::string::npos) {
                    taggedDescriptions.push_back(ability->id() + ": " + text);
                }
            }
        }
    }

private:
    // Passive kinds count once in force on a unit.
    void Applied(GameHost& host, Contexts& contexts) {
        for (const UnitEntity* unit : contexts.unit().GetEntities()) {
            if (!unit->hasAbilities()) {
                continue;
            }
            for (const auto& [ability, stats] : unit->abilities()->Map) {
                kinds.insert(std::string(host.engine().assetTypes().NameOf(*ability)));
            }
        }
    }

    // Active kinds count once used: what they make lives until the next frame's end.
    void Effects(Contexts& contexts) {
        // Kept by creation index: an entity destroyed this frame may be reused by the next.
        std::map<int, std::pair<int, float>> poisons;
        for (const UnitEffectEntity* effect : contexts.unitEffect().GetEntities()) {
            if (!effect->hasTarget() || effect->target()->Value == nullptr) {
                continue;
            }
            const UnitEntity* target = effect->target()->Value;
            if (effect->hasHeal()) {
                kinds.insert("HealAbility(used)");
            }
            if (effect->isStun()) {
                kinds.insert("StunAbility(used)");
            }
            if (effect->isPoison()) {
                kinds.insert("PoisonAbility(used)");
                if (effect->hasStepCooldown() && target->hasHealth()) {
                    poisons[effect->creationIndex()] = {effect->stepCooldown()->Remains,
                                                        target->health()->Value};
                }
            } else if (effect->hasTakeDamage() && effect->hasCauser() &&
                       effect->causer()->Value != nullptr &&
                       !effect->causer()->Value->hasStepTarget()) {
                kinds.insert("ForceDamageAbility(used)");
            }
        }
        // A poison whose count went down while its target lost health has struck again.
        for (const auto& [effect, was] : poisons_) {
            const auto now = poisons.find(effect);
            if (now != poisons.end() && now->second.first < was.first &&
                now->second.second < was.second) {
                ++poisonStrikes;
            }
        }
        poisons_ = std::move(poisons);
    }

    void Steps(Contexts& contexts, const GameEntity& game) {
        for (PlayerEntity* side : {game.combat()->Player1, game.combat()->Player2}) {
            if (side == nullptr || !side->hasStepUnit()) {
                continue;
            }
            UnitEntity* unit = CoreCombat::BattleAction::UnitAt(*side, side->stepUnit()->Index);
            if (unit != nullptr && side->isEndCombatStep() && !unit->isStep() &&
                CoreCombat::Systems::SkipStunnedUnitSystem::IsStunned(contexts, *unit)) {
                ++stunnedSteps;
            }
        }
        // Between one step's end and the next unit's choice the battle has no step.
        if (!game.hasStep() || game.step()->Player == nullptr) {
            return;
        }
        // The step's end was due, yet the same unit is on step again and acting.
        PlayerEntity* side = game.step()->Player;
        UnitEntity* unit = side->hasStepUnit()
                               ? CoreCombat::BattleAction::UnitAt(*side, side->stepUnit()->Index)
                               : nullptr;
        if (lastSide_.Is(side) && lastUnit_.Is(unit) && lastEnded_ && !side->isEndCombatStep() &&
            (side->isCombatStep() || unit->hasStepTarget())) {
            ++luckyActions;
        }
        lastSide_ = LiveEntity<PlayerEntity>(side);
        lastUnit_ = LiveEntity<UnitEntity>(unit);
        lastEnded_ = side->isEndCombatStep();

        std::set<int> defending;
        for (const UnitEntity* unit : contexts.unit().GetEntities()) {
            if (unit->isDefence()) {
                defending.insert(unit->creationIndex());
            }
        }
        for (const int was : defending_) {
            defencesCleared += defending.count(was) == 0 ? 1 : 0;
        }
        defending_ = std::move(defending);
    }

    bool wasEnded_ = false;
    std::map<int, std::pair<int, float>> poisons_;
    LiveEntity<PlayerEntity> lastSide_;
    LiveEntity<UnitEntity> lastUnit_;
    bool lastEnded_ = false;
    std::set<int> defending_;
};

TEST(BattleAutoplayTest, ThirtyMinutesFightTheBattlesOutWithEveryKindOfAbility) {
    // The process id keeps two checkouts running this suite at once out of each other's folder.
    const fs::path data =
        fs::path(::testing::TempDir()) / ("tavern_battle_autoplay_" + std::to_string(::getpid()));
    fs::remove_all(data);
    RunOptions options;
    options.minutes = 30;
    options.autoplay = true;
    // A run whose battles meet every case below: on seed 1 no unit of either side ever
    // defends.
    options.seed = 5;
    options.assets = TAVERN_DEFAULT_ASSETS_DIR;
    options.data = data;
    std::ostringstream out;
    std::ostringstream err;
    BattleProbe probe;
    ASSERT_EQ(RunGame(options, out, err, &probe), 0) << out.str() << err.str();
    EXPECT_EQ(err.str().find("game error"), std::string::npos) << err.str();
    EXPECT_GT(probe.battlesWon, 0);
    EXPECT_GE(probe.battlesEnded, probe.battlesWon);
    EXPECT_EQ(probe.kinds,
              (std::set<std::string>{
                  "ArmorBonusAbility", "DamageBonusAbility", "DamageResistBonusAbility",
                  "EnemyStatsIncreaseAbility", "ForceDamageAbility", "ForceDamageAbility(used)",
                  "HealAbility", "HealAbility(used)", "HealthBonusAbility", "LuckyAbility",
                  "PoisonAbility", "PoisonAbility(used)", "RevenueBonusAbility", "StubAbility",
                  "StunAbility", "StunAbility(used)"}));
    EXPECT_TRUE(probe.taggedDescriptions.empty()) << probe.taggedDescriptions.front();
    EXPECT_GT(probe.stunnedSteps, 0);
    EXPECT_GT(probe.poisonStrikes, 0);
    EXPECT_GT(probe.luckyActions, 0);
    EXPECT_GT(probe.defencesCleared, 0);
    EXPECT_GE(probe.dungeonLevel, 2);
    fs::remove_all(data);
}

}  // namespace
}  // namespace tavern::app

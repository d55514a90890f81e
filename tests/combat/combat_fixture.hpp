#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/combat_asset_types.hpp"
#include "combat/core_combat_feature.hpp"
#include "combat/levels/levels_provider_config.hpp"
#include "gen/command.hpp"
#include "gen/game.hpp"
#include "gen/unit.hpp"
#include "gen/unit_effect.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/tween/tween_manager.hpp"
#include "tests/tavern/systems/tavern_frame_fixture.hpp"

namespace tavern::testing {

// The dungeon's systems over a small graph: zone 0 "crypt" opens with a loot stop, then a
// line of a battle and a resurrection stop, then a last line with a battle; zone 1 "cave" is one
// battle; zone 2 "arena" is one battle against a duelist whose stats come from its enemy-stats
// ability. The local player and the local Game entity exist; parties are made of cards whose
// units have 100 health.
class CombatFixture : public TavernFrameFixture {
protected:
    static constexpr const char* kGraph = R"([
      {"type": "UnitScriptableEntity", "id": "unit.hero", "fields": {
        "HasHealth": true, "HealthMaxValue": 100, "HasDamage": true, "DamageValue": 5}},
      {"type": "EnemyStatsIncreaseAbility", "id": "ability.rat_stats", "fields": {
        "_id": "rat_stats", "_value": 0}},
      {"type": "UnitScriptableEntity", "id": "unit.rat", "fields": {
        "HasHealth": true, "HealthMaxValue": 20, "HasDamage": true, "DamageValue": 2,
        "_perLevelAbilities": ["ability.rat_stats"]}},
      {"type": "InventoryScriptableEntity", "id": "item.card.hero", "fields": {
        "_id": "card.hero", "HasUnit": true, "UnitAsset": "unit.hero"}},
      {"type": "ZoneConfig", "id": "zone.crypt", "fields": {"_id": "crypt", "_sceneName": "Crypt"}},
      {"type": "ZoneConfig", "id": "zone.cave", "fields": {"_id": "cave", "_sceneName": "Cave"}},
      {"type": "ZoneConfig", "id": "zone.arena", "fields": {"_id": "arena", "_sceneName": "Arena"}},
      {"type": "EnemyStatsIncreaseAbility", "id": "ability.duel_stats", "fields": {
        "_id": "duel_stats", "_value": 0}},
      {"type": "UnitScriptableEntity", "id": "unit.duelist", "fields": {
        "HasHealth": true, "HealthMaxValue": 15, "HasDamage": true, "DamageValue": 5,
        "_perLevelAbilities": ["ability.duel_stats"]}},
      {"type": "BattleLevel", "id": "level.duel", "fields": {"_id": "duel",
        "_units": ["unit.duelist"], "_levelMin": 1, "_levelMax": 1}},
      {"type": "LootLevel", "id": "level.entry", "fields": {"_id": "entry"}},
      {"type": "BattleLevel", "id": "level.rats", "fields": {"_id": "rats",
        "_units": ["unit.rat", "unit.rat"], "_levelMin": 2, "_levelMax": 4}},
      {"type": "RessurectionLevel", "id": "level.shrine", "fields": {"_id": "shrine"}},
      {"type": "BattleLevel", "id": "level.boss", "fields": {"_id": "boss",
        "_units": ["unit.rat"], "_levelMin": 1, "_levelMax": 1}},
      {"type": "LevelsProviderConfig", "id": "levels.test", "fields": {"_items": [
        {"_zone": "zone.crypt", "_levels": [
          {"_levels": [{"_level": "level.entry", "_nextIndices": [0, 1]}]},
          {"_levels": [{"_level": "level.rats", "_nextIndices": [0]},
                       {"_level": "level.shrine", "_nextIndices": [0]}]},
          {"_levels": [{"_level": "level.boss"}]}]},
        {"_zone": "zone.cave", "_levels": [
          {"_levels": [{"_level": "level.rats"}]}]},
        {"_zone": "zone.arena", "_levels": [
          {"_levels": [{"_level": "level.duel"}]}]}]}}
    ])";

    CombatFixture() {
        project.Bind<tween::TweenManager>().FromInstance(tweens);
        CoreCombat::RegisterCombatAssetTypes(engine->assetTypes());
        LoadAssets(kGraph);
        levels = &Asset<LevelsProviderConfig>("levels.test");
        container.Bind<ILevelsProvider>().FromInstance(*levels);
        contexts.player().isLocal(true);
        contexts.game().isLocal(true);
        player = contexts.player().localEntity();
        game = contexts.game().localEntity();
    }

    // The dungeon's feature, then `after` (systems of other features the test needs), with
    // the test's probes last.
    void StartCombat(const std::vector<Core::SystemType>& after = {}) {
        std::vector<Core::SystemType> systems = CoreCombat::CoreCombatFeature().SupportedSystems();
        systems.insert(systems.end(), after.begin(), after.end());
        systems.push_back(Core::SystemType::Of<BasicProbe>());
        systems.push_back(Core::SystemType::Of<LateProbe>());
        StartLoop(std::move(systems));
        Frames(1);
    }

    // A card of the player's with its unit at full health.
    InventoryEntity& Card() {
        InventoryEntity& card = *contexts.inventory().CreateEntity();
        card.AddPlayer(player);
        card.AddUnit(&Asset<UnitScriptableEntity>("unit.hero"));
        UnitEntity& unit = *contexts.unit().CreateEntity();
        unit.AddAsset(card.unit()->Asset);
        unit.AddHealth(100.0F, 100.0F);
        card.AddTargetUnit(&unit);
        return card;
    }
    std::vector<InventoryEntity*> Cards(int count) {
        std::vector<InventoryEntity*> cards;
        for (int i = 0; i < count; ++i) {
            cards.push_back(&Card());
        }
        return cards;
    }
    static UnitEntity& UnitOf(InventoryEntity* card) { return *card->targetUnit()->Value; }

    CommandEntity& Command(PlayerEntity* by = nullptr) {
        CommandEntity& command = *contexts.command().CreateEntity();
        command.AddPlayer(by != nullptr ? by : player);
        return command;
    }
    CommandEntity& PlayZone(std::int32_t zone, std::vector<InventoryEntity*> cards) {
        CommandEntity& command = Command();
        command.AddPlayZone(zone, std::move(cards));
        return command;
    }
    CommandEntity& Move(std::int32_t index) {
        CommandEntity& command = Command();
        command.AddMoveToNextLevel(index);
        return command;
    }

    // The success of a command after one frame, read before the frame's cleanup takes it.
    bool Succeeds(CommandEntity& command) {
        bool success = false;
        lateProbe.action = [&] { success = command.isEnabled() && command.isSuccess(); };
        Frames(1);
        lateProbe.action = nullptr;
        return success;
    }

    // Starts a run through zone 1 (one battle) with a party of `size`; the battle is set up
    // and the party is on step after the call.
    std::vector<InventoryEntity*> StartBattle(int size) {
        std::vector<InventoryEntity*> cards = Cards(size);
        PlayZone(1, cards);
        Frames(2);
        return cards;
    }
    PlayerEntity* Opponent() { return game->combat()->Player2; }
    // The enemies, alive at `health` of `health` (the template stamp alone leaves them at 0).
    std::vector<UnitEntity*> Enemies(float health) {
        for (UnitEntity* enemy : Enemies()) {
            enemy->ReplaceHealth(health, health);
        }
        return Enemies();
    }

    CommandEntity& Attack(std::int32_t enemyIndex, PlayerEntity* by = nullptr) {
        CommandEntity& command = Command(by);
        command.AddAttackTarget(enemyIndex);
        return command;
    }
    CommandEntity& Defend(PlayerEntity* by = nullptr) {
        CommandEntity& command = Command(by);
        command.isEnableDefence(true);
        return command;
    }
    // An effect on `target`, as an attack or an ability makes one.
    UnitEffectEntity& EffectOn(UnitEntity& target, UnitEntity* causer = nullptr) {
        UnitEffectEntity& effect = *contexts.unitEffect().CreateEntity();
        if (causer != nullptr) {
            effect.AddCauser(causer);
        }
        effect.AddTarget(&target);
        return effect;
    }

    // "P1#2": the side on step and its acting unit.
    std::string OnStep() {
        PlayerEntity* side = game->step()->Player;
        return std::string(side == player ? "P1#" : "P2#") +
               std::to_string(side->stepUnit()->Index);
    }
    // Ends the acting unit's step from outside, as an action's sequence would, and lets the
    // step pass.
    void EndStep() {
        game->step()->Player->isEndCombatStep(true);
        Frames(2, kFrameStep);
    }

    // The "Process step: " lines logged so far.
    std::vector<std::string> StepLines() {
        std::vector<std::string> lines;
        for (const std::string& line : LogLines()) {
            if (line.rfind("Process step: ", 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // The program's frame step.
    static constexpr float kFrameStep = 1.0F / 30.0F;
    std::vector<UnitEntity*> Enemies() { return *Opponent()->combatUnits()->Units; }

    // The battle's timed sequences run on the engine's frames.
    tween::TweenManager tweens{*engine};
    const LevelsProviderConfig* levels = nullptr;
    PlayerEntity* player = nullptr;
    GameEntity* game = nullptr;
};

}  // namespace tavern::testing

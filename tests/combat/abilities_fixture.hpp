#pragma once

#include <string>
#include <vector>

#include "combat/abilities/ability_requests.hpp"
#include "combat/abilities/core_abilities_feature.hpp"
#include "combat/abilities/toggle_unit_defence_system.hpp"
#include "combat/ability.hpp"
#include "frame/container_helper.hpp"
#include "gen/inventory.hpp"
#include "gen/unit_effect.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "tests/combat/combat_fixture.hpp"

namespace tavern::testing {

// The dungeon's and the abilities' systems over the combat fixture's graph, with one ability
// of every kind at the tuning the tests quote, a unit template with three graded abilities
// and a per-level one, and an item template that grants two.
class AbilitiesFixture : public CombatFixture {
protected:
    static constexpr const char* kAbilities = R"([
      {"type": "ArmorBonusAbility", "id": "ability.armor", "fields": {"_id": "armor", "_value": 2.5}},
      {"type": "DamageBonusAbility", "id": "ability.damage", "fields": {"_id": "damage", "_value": 2}},
      {"type": "HealthBonusAbility", "id": "ability.health", "fields": {"_id": "health", "_value": 20}},
      {"type": "DamageResistBonusAbility", "id": "ability.resist", "fields": {
        "_id": "resist", "_value": 0.125, "_valueIncrease": 0.0625}},
      {"type": "DamageResistBonusAbility", "id": "ability.resist30", "fields": {
        "_id": "resist30", "_value": 0.3}},
      {"type": "RevenueBonusAbility", "id": "ability.revenue", "fields": {"_id": "revenue", "_value": 750}},
      {"type": "EnemyStatsIncreaseAbility", "id": "ability.enemy_stats", "fields": {
        "_id": "enemy_stats", "_value": 0.5}},
      {"type": "LuckyAbility", "id": "ability.lucky", "fields": {
        "_id": "lucky", "_chance": 0.05, "_chancePerLevel": 0.01}},
      {"type": "StubAbility", "id": "ability.stub", "fields": {"_id": "stub"}},
      {"type": "ForceDamageAbility", "id": "ability.force", "fields": {"_id": "force", "_damage": 7}},
      {"type": "HealAbility", "id": "ability.heal", "fields": {"_id": "heal", "_value": 15}},
      {"type": "PoisonAbility", "id": "ability.poison", "fields": {
        "_id": "poison", "_damage": 2, "_duration": 3}},
      {"type": "StunAbility", "id": "ability.stun", "fields": {"_id": "stun", "_duration": 3}},
      {"type": "DamageResistBonusAbility", "id": "ability.defence", "fields": {
        "_id": "defence", "_value": 0.5}},
      {"type": "ToggleUnitDefenceSystem", "id": "system.defence", "fields": {
        "_defenceAbility": "ability.defence"}},
      {"type": "UnitScriptableEntity", "id": "unit.graded", "fields": {
        "HasHealth": true, "HealthMaxValue": 100, "HasDamage": true, "DamageValue": 5,
        "_abilityItems": ["ability.armor", "ability.health", "ability.damage"],
        "_perLevelAbilities": ["ability.revenue"]}},
      {"type": "InventoryScriptableEntity", "id": "item.ring", "fields": {
        "_id": "ring", "_abilities": ["ability.lucky", "ability.armor"]}},
      {"type": "InventoryScriptableEntity", "id": "item.potion", "fields": {
        "_id": "potion", "IsCount": true, "IsUseable": true, "_abilities": ["ability.heal"]}}
    ])";

    AbilitiesFixture() { LoadAssets(kAbilities); }

    // The combat and abilities features, what defending does bound as the installer binds it.
    void StartAbilities() {
        const std::vector<const Core::ScriptableSystem*> hosted = {
            &Asset<CoreAbilities::Systems::ToggleUnitDefenceSystem>("system.defence")};
        Core::Installers::ContainerHelper::BindScriptableSystems(container, hosted);
        StartCombat(CoreAbilities::CoreAbilitiesFeature().SupportedSystems());
    }

    const Ability& Ab(const std::string& id) { return Asset<Ability>(id); }

    // A unit of a template, without level or rank (so no template ability is requested).
    UnitEntity& NewUnit(const std::string& templateId = "unit.graded") {
        UnitEntity& unit = *contexts.unit().CreateEntity();
        unit.AddAsset(&Asset<UnitScriptableEntity>(templateId));
        return unit;
    }

    void Request(UnitEntity& unit, const std::string& id, std::int32_t level, std::int32_t rank) {
        CoreAbilities::AbilityRequests::Apply(contexts, unit, Ab(id), level, rank);
    }

    // The stats an ability is in force at on the unit; (0, 0) when it is not.
    static std::pair<std::int32_t, std::int32_t> InForce(const UnitEntity& unit,
                                                         const Ability& ability) {
        if (!unit.hasAbilities()) {
            return {0, 0};
        }
        const auto* stats = unit.abilities()->Map.Find(&ability);
        return stats == nullptr ? std::pair{0, 0} : std::pair{stats->Level, stats->Rank};
    }
    static float ArmorOf(const UnitEntity& unit) {
        return unit.hasArmor() ? unit.armor()->Value : 0.0F;
    }
};

}  // namespace tavern::testing

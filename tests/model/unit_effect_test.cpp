/*
 * Checks the lookup tables for unit effects against a fixed list: a component's place in the list
 * is its index, and the constants and matchers must agree with it. A second test confirms that an
 * effect's target is the very unit it was given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gen/unit.hpp"
#include "gen/unit_effect.hpp"

namespace {

TEST(UnitEffectRegistryTest, SlotsFollowTheComponentTable) {
    // CastDamage, which lets a poison strike again at full strength, takes its place by name.
    const std::vector<std::string> expected{
        "ApplyAbility",  "CancelAbility", "Heal", "Poison",     "CastDamage", "Causer",
        "ProcessEffect", "StepCooldown",  "Stun", "TakeDamage", "Target"};
    EXPECT_EQ(UnitEffectComponentsLookup::componentNames(), expected);
    EXPECT_EQ(UnitEffectComponentsLookup::TotalComponents, 11);
    EXPECT_EQ(UnitEffectComponentsLookup::Target, 10);
    // ApplyAbility is first in the list, so its matcher must select index 0.
    EXPECT_EQ(UnitEffectMatcher::ApplyAbility().allOfIndices(), std::vector<int>{0});
}

TEST(UnitEffectRegistryTest, TargetRecordRefersToTheUnit) {
    UnitContext units;
    UnitEntity* unit = units.CreateEntity();
    UnitEffectContext effects;
    UnitEffectEntity* effect = effects.CreateEntity();
    effect->AddTarget(unit);
    const IEntityValue<UnitEntity>& value = *effect->target();
    EXPECT_EQ(value.Entity(), unit);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gen/unit.hpp"
#include "gen/unit_effect.hpp"

namespace {

TEST(UnitEffectRegistryTest, SlotsFollowTheComponentTable) {
    const std::vector<std::string> expected{
        "ApplyAbility",  "CancelAbility", "Heal", "Poison",     "Causer",
        "ProcessEffect", "StepCooldown",  "Stun", "TakeDamage", "Target"};
    EXPECT_EQ(UnitEffectComponentsLookup::componentNames(), expected);
    EXPECT_EQ(UnitEffectComponentsLookup::TotalComponents, 10);
    EXPECT_EQ(UnitEffectComponentsLookup::Target, 9);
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

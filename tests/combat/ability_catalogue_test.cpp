/*
 * Calls the abilities directly, without starting the systems or running a frame, so Apply, Cancel
 * and Activate have to take effect at once. A table drives one unit per row through apply, cancel,
 * description and, for active kinds, activation on a target; the two Show functions turn the
 * results into single lines to compare. Since no frame runs, effects made by earlier rows stay in
 * the context, which is why each row uses new units. Two further tests cover current health after
 * a cancel and the replacing of tags.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "combat/ability_usage_context.hpp"
#include "combat/activation_params.hpp"
#include "combat/active_ability.hpp"
#include "gen/unit_effect/unit_effect_entity_indices.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "tests/combat/abilities_fixture.hpp"

namespace tavern::testing {
namespace {

// What a test reads of a unit's stats, as one line: "-" for a stat the unit does not have.
std::string Show(const UnitEntity& unit) {
    // snprintf cuts off what does not fit and still terminates the line, so an overlong one would
    // fail a comparison and not overrun the buffer.
    char line[256];
    // Returns a string by value. The temporaries live until the snprintf statement ends, so the
    // c_str() pointers passed to it stay valid.
    const auto value = [](bool has, float v) { return has ? std::to_string(v) : std::string("-"); };
    // Arguments are evaluated before value() is entered, so its own test of `has` comes too late
    // to guard the read; hence the conditional at each argument.
    std::snprintf(
        line, sizeof line, "hp %s/%s armor %s dmg %s res %s rev %s luck %s",
        value(unit.hasHealth(), unit.hasHealth() ? unit.health()->Value : 0).c_str(),
        value(unit.hasHealth(), unit.hasHealth() ? unit.health()->MaxValue : 0).c_str(),
        value(unit.hasArmor(), unit.hasArmor() ? unit.armor()->Value : 0).c_str(),
        value(unit.hasDamage(), unit.hasDamage() ? unit.damage()->Value : 0).c_str(),
        value(unit.hasResistance(), unit.hasResistance() ? unit.resistance()->Value : 0).c_str(),
        value(unit.hasRevenueBonus(), unit.hasRevenueBonus() ? unit.revenueBonus()->Value : 0)
            .c_str(),
        value(unit.hasLuck(), unit.hasLuck() ? unit.luck()->Chance : 0).c_str());
    return line;
}

// What an activation made: the effect's components, as one line.
std::string Show(const UnitEffectEntity& effect) {
    // Each part ends in a space, the last one too, and the expected texts in the table carry it.
    // The order is fixed by the code, not by the order in which components were added.
    std::string line;
    if (effect.hasTakeDamage()) {
        line += "damage " + std::to_string(effect.takeDamage()->Value) + " ";
    }
    if (effect.hasHeal()) {
        line += "heal " + std::to_string(effect.heal()->Value) + " ";
    }
    if (effect.isPoison()) {
        line += "poison ";
    }
    if (effect.isStun()) {
        line += "stun ";
    }
    if (effect.hasStepCooldown()) {
        line += "steps " + std::to_string(effect.stepCooldown()->Remains) + " ";
    }
    return line;
}

// Does not call StartAbilities: the assets are loaded, but no system reacts to what the tests do.
class AbilityCatalogueTest : public AbilitiesFixture {
protected:
    // Every description is its tags alone, so the test reads the replacements.
    l10n::LocalisationTable texts{l10n::LocalisationTable::Texts{
        {"ability.armor.descr", "<VALUE>"},
        {"ability.damage.descr", "<VALUE>"},
        {"ability.health.descr", "<VALUE>"},
        {"ability.resist.descr", "<VALUE>"},
        {"ability.resist30.descr", "<VALUE>"},
        {"ability.revenue.descr", "<VALUE>"},
        {"ability.enemy_stats.descr", "stronger"},
        {"ability.lucky.descr", "<CHANCE>"},
        {"ability.stub.descr", "never read"},
        {"ability.force.descr", "<DMG>"},
        {"ability.heal.descr", "<VALUE>"},
        {"ability.poison.descr", "<DMG> for <TIME>"},
        {"ability.stun.descr", "<TIME>"},
    }};
};

TEST_F(AbilityCatalogueTest, EveryKindAppliesCancelsActivatesAndDescribesItself) {
    struct Row {
        std::string ability;
        std::int32_t level, rank;
        std::function<void(UnitEntity&)> before;
        std::string unitBefore, afterApply, afterCancel;
        std::string activation;  // empty for a passive kind
        std::string tag;
    };
    // The inner lambda captures by value because it outlives this call: the rows keep it, and
    // references to these parameters would dangle.
    const auto stats = [](float health, float max, float armor, float damage) {
        return [=](UnitEntity& unit) {
            unit.AddHealth(health, max);
            unit.AddArmor(armor);
            unit.AddDamage(damage);
        };
    };
    // A dash means that the component is missing, so a Cancel that left a resistance, revenue
    // bonus or luck of zero behind would fail the comparison.
    const std::string plain =
        "hp 80.000000/100.000000 armor 1.000000 dmg 5.000000 res - rev - luck -";
    // The stat is the unit's own value plus the bonus, while the tag shows the bonus alone: armour
    // at (3, 1) gives 1 + 7.5 = 8.5 but reads "8". Halves go to the even number, so 2.5 reads "2".
    // A resistance of 31.25 % reads "32", yet 0.3, which no float holds exactly, must stay "30".
    // Luck at level 5 is 0.05 + 5 x 0.01 = 0.1, and revenue at level 2 is 2 x 750 = 1500,
    // shortened to "1.5K".
    const std::vector<Row> rows = {
        {"ability.armor", 3, 1, stats(80, 100, 1, 5), plain,
         "hp 80.000000/100.000000 armor 8.500000 dmg 5.000000 res - rev - luck -", plain, "", "8"},
        {"ability.armor", 1, 1, [](UnitEntity&) {}, "hp -/- armor - dmg - res - rev - luck -",
         "hp -/- armor 2.500000 dmg - res - rev - luck -",
         "hp -/- armor - dmg - res - rev - luck -", "", "2"},
        {"ability.damage", 2, 1, stats(80, 100, 1, 5), plain,
         "hp 80.000000/100.000000 armor 1.000000 dmg 9.000000 res - rev - luck -", plain, "", "4"},
        {"ability.health", 1, 1, stats(80, 100, 1, 5), plain,
         "hp 80.000000/120.000000 armor 1.000000 dmg 5.000000 res - rev - luck -", plain, "", "20"},
        {"ability.resist", 2, 2, stats(80, 100, 1, 5), plain,
         "hp 80.000000/100.000000 armor 1.000000 dmg 5.000000 res 0.312500 rev - luck -", plain, "",
         "32"},
        {"ability.resist30", 1, 1, stats(80, 100, 1, 5), plain,
         "hp 80.000000/100.000000 armor 1.000000 dmg 5.000000 res 0.300000 rev - luck -", plain, "",
         "30"},
        {"ability.revenue", 2, 1, stats(80, 100, 1, 5), plain,
         "hp 80.000000/100.000000 armor 1.000000 dmg 5.000000 res - rev 1500.000000 luck -", plain,
         "", "1.5K"},
        // Template: 100 health, 5 damage, no armour; x 1.5^2.
        {"ability.enemy_stats", 2, 1, stats(10, 40, 3, 1),
         "hp 10.000000/40.000000 armor 3.000000 dmg 1.000000 res - rev - luck -",
         "hp 225.000000/225.000000 armor 0.000000 dmg 11.250000 res - rev - luck -",
         "hp 225.000000/225.000000 armor 0.000000 dmg 11.250000 res - rev - luck -", "",
         "stronger"},
        {"ability.lucky", 5, 1, stats(80, 100, 1, 5), plain,
         "hp 80.000000/100.000000 armor 1.000000 dmg 5.000000 res - rev - luck 0.100000", plain, "",
         "10%"},
        {"ability.stub", 1, 1, stats(80, 100, 1, 5), plain, plain, plain, "", "Stub"},
        {"ability.force", 2, 1, stats(80, 100, 1, 5), plain, plain, plain, "damage 14.000000 ",
         "14"},
        {"ability.heal", 1, 2, stats(80, 100, 1, 5), plain, plain, plain, "heal 30.000000 ", "30"},
        {"ability.poison", 1, 1, stats(80, 100, 1, 5), plain, plain, plain,
         "damage 2.000000 poison steps 3 ", "2 for 3"},
        {"ability.stun", 1, 1, stats(80, 100, 1, 5), plain, plain, plain, "stun steps 3 ", "3"},
    };
    for (const Row& row : rows) {
        const Ability& ability = Ab(row.ability);
        const std::string label = row.ability + " at (" + std::to_string(row.level) + "," +
                                  std::to_string(row.rank) + ")";
        // The default template matters for the enemy stats row: its 100 health and 5 damage are
        // the base, giving 225 and 11.25, and the 10/40 health, 3 armour and 1 damage set
        // beforehand are overwritten.
        UnitEntity& unit = NewUnit();
        row.before(unit);
        const AbilityUsageContext context{&contexts, &unit, row.level, row.rank};
        EXPECT_EQ(Show(unit), row.unitBefore) << label;
        ability.Apply(context);
        EXPECT_EQ(Show(unit), row.afterApply) << label;
        // Must lead back to the starting line, except for the enemy stats row, whose cancel
        // changes nothing.
        ability.Cancel(context);
        EXPECT_EQ(Show(unit), row.afterCancel) << label;
        // Read after the cancel: the text comes from the context's level and rank, not from
        // anything in force on the unit.
        EXPECT_EQ(ability.GetDescription(context, texts), row.tag) << label;

        const auto* active = dynamic_cast<const ActiveAbility*>(&ability);
        // Checks both directions: a passive kind that became active fails here as well as an
        // active one that no longer is.
        ASSERT_EQ(active != nullptr, !row.activation.empty()) << label;
        if (active == nullptr) {
            continue;
        }
        // A target of its own keeps the lookup below to this row's effect.
        UnitEntity& target = NewUnit("unit.hero");
        // The amounts scale with the context: force at (2, 1) deals 7 x 2 = 14, and heal at (1, 2)
        // gives 15 x 2 = 30.
        active->Activate(context, ActivationParams{player, &target});
        const auto effects = GetEntitiesWithTarget(contexts.unitEffect(), &target);
        // Asserted before begin() is dereferenced, which an empty set would not allow.
        ASSERT_EQ(effects.size(), 1u) << label;
        UnitEffectEntity& effect = **effects.begin();
        // The causer is the unit that holds the ability, not the player passed in the activation
        // parameters.
        EXPECT_EQ(effect.causer()->Value, &unit) << label;
        EXPECT_EQ(Show(effect), row.activation) << label;
    }
}

TEST_F(AbilityCatalogueTest, AHealthBonusTakenBackKeepsCurrentHealth) {
    const Ability& health = Ab("ability.health");
    UnitEntity& unit = NewUnit();
    unit.AddHealth(100.0F, 100.0F);
    const AbilityUsageContext context{&contexts, &unit, 1, 1};
    health.Apply(context);
    // Stands in for a heal while the bonus holds: Apply has raised the maximum from 100 to 120.
    unit.ReplaceHealth(120.0F, 120.0F);  // healed to the raised maximum
    // Takes the 20 off the maximum alone. Current health is not clamped, so the unit ends at 120
    // of 100.
    health.Cancel(context);
    EXPECT_FLOAT_EQ(unit.health()->Value, 120.0F);
    EXPECT_FLOAT_EQ(unit.health()->MaxValue, 100.0F);
}

TEST_F(AbilityCatalogueTest, ADescriptionWithoutTextIsEmptyAndEveryTagOccurrenceIsReplaced) {
    const l10n::LocalisationTable twice{
        l10n::LocalisationTable::Texts{{"ability.armor.descr", "+<VALUE> armour, <VALUE> total"}}};
    UnitEntity& unit = NewUnit();
    const AbilityUsageContext context{&contexts, &unit, 2, 1};
    // At (2, 1) the value is 2.5 x 2 = 5, put in at both places.
    EXPECT_EQ(Ab("ability.armor").GetDescription(context, twice), "+5 armour, 5 total");
    // The table has no text for this ability; the result is an empty string, not the key and not
    // an exception.
    EXPECT_EQ(Ab("ability.damage").GetDescription(context, twice), "");
    // The id is the asset's, not its "_id" field, which is just "armor"; the text keys are built
    // on it with a suffix.
    EXPECT_EQ(Ab("ability.armor").Id(), "ability.armor");
    EXPECT_EQ(Ab("ability.armor").ViewNameId(), "ability.armor.name");
}

}  // namespace
}  // namespace tavern::testing

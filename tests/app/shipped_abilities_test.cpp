// The shipped abilities: every one is named and described with no tag left at any level and
// rank, and in play the characters carry their template's and their card's abilities and the
// enemies are scaled by their level.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "combat/ability.hpp"
#include "combat/ability_usage_context.hpp"
#include "combat/active_ability.hpp"
#include "fresh_run.hpp"
#include "game_host.hpp"
#include "gen/inventory.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "run_command.hpp"
#include "run_observer.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

// Each test gets a full GameHost over the shipped assets, with a data directory named by the
// process id so that test processes running at the same time do not share one.
class ShippedAbilitiesTest : public ::testing::Test {
protected:
    ShippedAbilitiesTest()
        : data(fs::path(::testing::TempDir()) /
               ("tavern_shipped_abilities_" + std::to_string(::getpid()))) {
        // Clears what an earlier process with the same id may have left, and must come before the
        // host is built on the directory.
        fs::remove_all(data);
        host = std::make_unique<GameHost>(HostSettings{TAVERN_DEFAULT_ASSETS_DIR, data});
    }
    ~ShippedAbilitiesTest() override {
        // The host goes first: members are destroyed only after this body, so without the reset it
        // would still be alive while its directory is deleted.
        host.reset();
        fs::remove_all(data);
    }

    fs::path data;
    std::unique_ptr<GameHost> host;
};

TEST_F(ShippedAbilitiesTest, EveryAbilityIsNamedAndDescribedWithItsTagsReplaced) {
    const auto& texts = host->container().Resolve<l10n::LocalisationTable>();
    const std::vector<Ability*> abilities = host->engine().assets().FindAll<Ability>();
    // Stops an empty or partial load from passing the loop below unchecked; the twelve kinds
    // listed at the end need at least twelve assets, as each asset has one type.
    ASSERT_GE(abilities.size(), 12u);
    std::set<std::string> kinds;
    for (const Ability* ability : abilities) {
        kinds.insert(std::string(host->engine().assetTypes().NameOf(*ability)));
        EXPECT_TRUE(ability->ViewName(texts).has_value()) << ability->Id();
        EXPECT_NE(ability->Icon(), nullptr) << ability->Id();
        for (const auto& [level, rank] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{12, 4}}) {
            // The null is the unit: a description has to come out with only a level and a rank
            // known.
            const std::string text = ability->GetDescription(
                AbilityUsageContext{&host->contexts(), nullptr, level, rank}, texts);
            EXPECT_FALSE(text.empty()) << ability->Id();
            // Any '<' counts as a tag left over, so a shipped text cannot use the character
            // literally.
            EXPECT_EQ(text.find('<'), std::string::npos) << ability->Id() << ": " << text;
        }
    }
    // A superset check, so a new kind of ability needs no change here, but each listed kind must
    // keep at least one shipped asset.
    EXPECT_THAT(kinds, ::testing::IsSupersetOf({"ArmorBonusAbility", "DamageBonusAbility",
                                                "HealthBonusAbility", "DamageResistBonusAbility",
                                                "RevenueBonusAbility", "EnemyStatsIncreaseAbility",
                                                "LuckyAbility", "StubAbility", "ForceDamageAbility",
                                                "HealAbility", "PoisonAbility", "StunAbility"}));
}

// Watches the characters and enemies of an autoplayed game: once a unit has been seen a frame
// before, its abilities must be in force.
class AbilityProbe : public RunObserver {
public:
    std::set<std::string> characters;
    std::set<std::string> enemies;
    // A set, so the same mismatch repeated frame after frame is reported once.
    std::set<std::string> mismatches;

    void AfterFrame(GameHost& host) override {
        if (defence_ == nullptr) {
            defence_ = host.engine().assets().Find<Ability>("ability.defence");
        }
        // Built anew each frame, so a unit that has gone drops out and would start again at age 1.
        std::map<int, Seen> seen;
        for (UnitEntity* unit : host.contexts().unit().GetEntities()) {
            Seen& now = seen[unit->creationIndex()];
            const auto was = _seen.find(unit->creationIndex());
            now.age = was != _seen.end() ? was->second.age + 1 : 1;
            now.defending = unit->isDefence();
            // Ages count frames in a row: a unit first seen in frame 10 is checked from frame 12
            // on. Its age grows even while its asset, level or rank is missing.
            if (now.age < 3 || !unit->hasAsset() || !unit->hasLevel() || !unit->hasRank()) {
                continue;
            }
            const UnitScriptableEntity& unitTemplate = *unit->asset()->Value;
            if (unit->hasCardItem() && unit->cardItem()->Item != nullptr) {
                // Defending grants its own while the flag is on.
                CheckCharacter(*unit, unitTemplate, *unit->cardItem()->Item, now.defending);
            } else if (unit->isEnemy()) {
                CheckEnemy(*unit, unitTemplate);
            }
        }
        _seen.swap(seen);
    }

private:
    struct Seen {
        int age = 0;
        bool defending = false;
    };

    // Compares by asset pointer and for equality, so an extra ability is a mismatch as much as a
    // missing one; one granted by both template and card counts once.
    void CheckCharacter(const UnitEntity& unit, const UnitScriptableEntity& unitTemplate,
                        const InventoryEntity& card, bool defended) {
        std::set<const Ability*> expected(unitTemplate.AbilityItems().begin(),
                                          unitTemplate.AbilityItems().end());
        expected.insert(unitTemplate.PerLevelAbilities().begin(),
                        unitTemplate.PerLevelAbilities().end());
        // The card's abilities are expected only while the card points back at this very unit.
        if (card.hasAsset() && card.hasTargetUnit() && card.targetUnit()->Value == &unit) {
            expected.insert(card.asset()->Value->Abilities().begin(),
                            card.asset()->Value->Abilities().end());
        }
        std::set<const Ability*> held;
        if (unit.hasAbilities()) {
            for (const auto& [ability, stats] : unit.abilities()->Map) {
                // Defence is ignored only while the unit defends; held at another time it stays in
                // the set and shows up as a mismatch unless the template or card grants it.
                if (ability != defence_ || !defended) {
                    held.insert(ability);
                }
            }
        }
        if (held != expected) {
            mismatches.insert(unitTemplate.id() + " holds" + Names(held) + ", expected" +
                              Names(expected));
        }
        characters.insert(unitTemplate.id());
    }

    void CheckEnemy(const UnitEntity& unit, const UnitScriptableEntity& unitTemplate) {
        // Scaled from the template by its level, whatever else it holds.
        if (!unit.hasHealth() || unit.health()->MaxValue <= unitTemplate.HealthMaxValue) {
            mismatches.insert(unitTemplate.id() + " is not scaled by its level");
        }
        enemies.insert(unitTemplate.id());
    }

    // Each name brings its own leading space, so an empty set adds nothing to the message.
    static std::string Names(const std::set<const Ability*>& abilities) {
        std::string names;
        for (const Ability* ability : abilities) {
            names += " " + (ability != nullptr ? ability->id() : std::string("none"));
        }
        return names;
    }

    const Ability* defence_ = nullptr;
    std::map<int, Seen> _seen;
};

TEST(ShippedAbilitiesRunTest, CharactersAndEnemiesCarryTheirAbilitiesInPlay) {
    RunOptions options = FreshRun("tavern_ability_run", 6, true);
    const fs::path data = options.data;
    std::ostringstream out;
    std::ostringstream err;
    AbilityProbe probe;
    ASSERT_EQ(RunGame(options, out, err, &probe), 0) << out.str() << err.str();
    // Looks for logged game errors as well, apart from the exit code.
    EXPECT_EQ(err.str().find("game error"), std::string::npos) << err.str();
    EXPECT_THAT(probe.mismatches, ::testing::IsEmpty());
    // An empty mismatch set would also result from a run where nothing was checked; these counts,
    // of distinct templates, show that characters and enemies were reached.
    EXPECT_GE(probe.characters.size(), 3u);
    EXPECT_FALSE(probe.enemies.empty());
    fs::remove_all(data);
}

}  // namespace
}  // namespace tavern::app

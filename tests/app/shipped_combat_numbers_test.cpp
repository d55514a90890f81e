// The dungeon's numbers in the shipped game against the same rules worked out by hand from the
// shipped content: a character's stats at its level and rank with its template's and its
// card's abilities, the enemies' stats at the level drawn for their battle, hits of attacks and
// abilities through resistance and armour, heals, poisons and stuns by their steps, defence,
// the loot a run pays and the dungeon level it raises, and what the party keeps between the
// battles of a run. The game runs its own systems in the real frame loop; the test gives the
// commands the dungeon and battle screens would, and ends a battle it is not about with a hit
// on each enemy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/ability.hpp"
#include "combat/ability_usage_context.hpp"
#include "combat/active_ability.hpp"
#include "game_host.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "gen/unit_effect.hpp"
#include "gen/unit_effect/unit_effect_entity_indices.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "model/core_entity_indices.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "shipped_game_test.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

// The rules, written out from their definitions with the shipped values
// (content/abilities/abilities.json, content/units/workers.json, content/dungeon/enemies.json,
// content/meta/loot_and_shop.json): they share no code with the game.
namespace rules {

// Every 25 levels of a unit one more grade goes to its graded abilities in turn, first to
// the first; the `i`-th of `n`.
int Grade(int level, int i, int n) {
    const int steps = level / 25;
    return 1 + steps / n + (i < steps % n ? 1 : 0);
}

// Resistance bonus: its value, and its increase for each level x rank above 1.
float ResistBonus(float value, float increase, int level, int rank) {
    return value + increase * static_cast<float>(level * rank - 1);
}

struct Stats {
    float health = 0;
    float damage = 0;
    float armor = 0;
    float resistance = 0;
    float luck = 0;
};

// A character whose unit and card are both at `level` and `rank`: the template's stats, its
// two graded abilities at their grades and the rank, the card's at the card's level and rank.
Stats Character(const std::string& card, int level, int rank) {
    const auto graded = [&](int i) { return static_cast<float>(Grade(level, i, 2) * rank); };
    const auto resist = [&](int i) {
        return ResistBonus(0.05F, 0.02F, Grade(level, i, 2), rank);  // ability.resist_bonus
    };
    if (card == "item.card.barmaid") {  // armour and resistance bonuses; heal and lucky
        return {90, 9, 2 + 1.5F * graded(0), resist(1), 0.1F + 0.01F * static_cast<float>(level)};
    }
    if (card == "item.card.cook") {  // health and armour bonuses; poison and heal
        return {120 + 15 * graded(0), 7, 4 + 1.5F * graded(1), 0, 0};
    }
    // The waiter: damage and resistance bonuses; forced hit and stun.
    return {80, 11 + 2 * graded(0), 1, resist(1), 0};
}

// An enemy at `level` (rank 1): the enemy-stats ability sets health, damage and armour to the
// template's times 1.08 to the level; the bones add 0.5 armour a level, the hide resistance
// graded by the level, the rat king's luck 0.01 a level.
Stats Enemy(const std::string& id, int level) {
    const float scale = std::pow(1.08F, static_cast<float>(level));
    const float hide = ResistBonus(0.1F, 0.02F, Grade(level, 0, 1), 1);
    const float bones = 0.5F * static_cast<float>(level);
    struct Template {
        const char* id;
        float health, damage, armor;
        bool hide, bones, luck;
    };
    const Template templates[] = {
        {"unit.enemy.rat", 30, 4, 0, false, false, false},
        {"unit.enemy.spider", 40, 6, 1, true, false, false},
        {"unit.enemy.skeleton", 60, 8, 3, false, true, false},
        {"unit.enemy.ghoul", 80, 10, 2, true, false, false},
        {"unit.enemy.rat_king", 200, 14, 4, false, false, true},
        {"unit.enemy.lich", 260, 18, 6, true, true, false},
    };
    for (const Template& t : templates) {
        if (id == t.id) {
            return {scale * t.health, scale * t.damage, scale * t.armor + (t.bones ? bones : 0),
                    t.hide ? hide : 0, t.luck ? 0.05F + 0.01F * static_cast<float>(level) : 0};
        }
    }
    ADD_FAILURE() << "no such enemy " << id;
    return {};
}

// What a hit of `damage` takes: resistance takes its share, then armour its flat amount.
float Hit(float damage, float resistance, float armor) {
    return std::max(std::max(damage - resistance * damage, 0.0F) - armor, 0.0F);
}

// The card abilities' amounts at the card's level and rank.
float ForcedHit(int level, int rank) {
    return 20.0F * static_cast<float>(level * rank);
}
float Poison(int level, int rank) {
    return 4.0F * static_cast<float>(level * rank);
}
float Heal(int level, int rank) {
    return 12.0F * static_cast<float>(level * rank);
}
constexpr int kPoisonSteps = 3;
constexpr float kDefence = 0.5F;  // the defence ability's resistance

// The dungeon's gold: 200 x 1.25 to the dungeon level above 1, at the level when paid.
double DungeonGold(int dungeonLevel) {
    return 200.0 * std::pow(1.25, dungeonLevel - 1);
}

}  // namespace rules

// The enemy battle levels and their drawn level ranges (content/dungeon/levels.json).
struct Range {
    int min, max;
};

class ShippedCombatNumbersTest : public ShippedGameTest {
protected:
    ShippedCombatNumbersTest() : ShippedGameTest("shipped_combat_numbers_") {}

    // The shipped game past its tutorial, with the three starting cards at level 1 and rank 1.
    void Start() {
        StartGame();
        host_->startingCards().Give(contexts(), player());
        Frames(15);
        for (const char* id : {"item.card.barmaid", "item.card.cook", "item.card.waiter"}) {
            ASSERT_NE(Card(id), nullptr) << id;
            ASSERT_TRUE(Card(id)->hasTargetUnit()) << id;
        }
    }
    // Frames until `done`, at most a game minute; whether it came.
    bool Until(const std::function<bool()>& done) {
        for (int i = 0; i < 60 * 30 && !done(); ++i) {
            Frames(1);
        }
        return done();
    }

    GameEntity& game() { return *contexts().game().localEntity(); }

    InventoryEntity* Card(const std::string& id) {
        return Core::Components::ContextExtensions::GetEntityWithPrimaryItem(
            contexts().inventory(), player(), Asset<InventoryScriptableEntity>(id));
    }
    UnitEntity& UnitOf(const std::string& card) { return *Card(card)->targetUnit()->Value; }
    // Puts a card, and so its unit, at `level` and `rank`.
    void SetCard(const std::string& card, int level, int rank) {
        Card(card)->ReplaceLevel(level);
        Card(card)->ReplaceRank(rank);
        Frames(2);
    }
    double Gold() {
        InventoryEntity* wallet = Card("item.gold");
        return wallet != nullptr ? wallet->currency()->Value.Value() : 0;
    }

    // A run of `zone` with the party of these cards, in this order.
    void Run(int zone, const std::vector<std::string>& party) {
        std::vector<InventoryEntity*> cards;
        for (const std::string& id : party) {
            cards.push_back(Card(id));
        }
        Command().AddPlayZone(zone, cards);
        Frames(3);
    }
    // Takes link `index` of the completed slot; a battle there is set up with the party on step.
    void Move(int index) {
        Command().AddMoveToNextLevel(index);
        Frames(3);
    }
    bool InBattle() { return game().hasCombat() && !game().isCombatEnd(); }
    PlayerEntity& Opponent() { return *game().combat()->Player2; }
    std::vector<UnitEntity*> Enemies() { return *Opponent().combatUnits()->Units; }
    std::vector<UnitEntity*> Party() { return *player().combatUnits()->Units; }
    // "P1#2": the side on step and its acting unit.
    std::string OnStep() {
        if (!InBattle() || !game().hasStep()) {
            return "none";
        }
        PlayerEntity* side = game().step()->Player;
        return std::string(side == &player() ? "P1#" : "P2#") +
               std::to_string(side->stepUnit()->Index);
    }
    // Waits until the party may act, and returns which of its units does.
    std::string PartyStep() {
        Until([this] { return !InBattle() || player().isCombatStep(); });
        return OnStep();
    }
    // A hit from outside the battle's own actions, as a forced hit makes one.
    void HitFromOutside(UnitEntity& target, float damage) {
        UnitEffectEntity& hit = *contexts().unitEffect().CreateEntity();
        hit.AddTarget(&target);
        hit.AddTakeDamage(damage);
    }
    // Ends the battle won: a hit no enemy survives on each, then the end panel's continue.
    void WinBattle() {
        ASSERT_TRUE(game().hasCombat());
        for (UnitEntity* enemy : Enemies()) {
            if (!enemy->isDied()) {
                HitFromOutside(*enemy, 1e9F);
            }
        }
        ASSERT_TRUE(Until([this] { return game().isCombatEnd(); }));
        ASSERT_TRUE(player().isWinner());
        Command().isLeaveCombat(true);
        Frames(2);
        ASSERT_FALSE(game().hasCombat());
    }

    UnitEntity& Acting() { return *Party()[static_cast<std::size_t>(player().stepUnit()->Index)]; }
    // The party's acting unit attacks, defends or uses its active ability `ability` (an asset
    // id) on unit `target` of `side`; each returns once the step has moved on. A unit whose
    // luck gives it the step again spends it defending.
    void Attack(int enemy) {
        Command().AddAttackTarget(enemy);
        Acted();
    }
    void Defend() {
        Command().isEnableDefence(true);
        Acted();
    }
    void Use(const std::string& ability, PlayerEntity& side, int target) {
        const std::vector<const ActiveAbility*> abilities = ActiveAbility::Of(Acting());
        const auto found = std::find(abilities.begin(), abilities.end(), &Asset<Ability>(ability));
        ASSERT_NE(found, abilities.end()) << ability;
        Command().AddActivateAbility(&side, static_cast<std::int32_t>(found - abilities.begin()),
                                     target);
        Acted();
    }
    void Acted() {
        const std::string acting = OnStep();
        Frames(1);
        ASSERT_FALSE(player().isCombatStep()) << "the action was refused";
        const auto again = [&] {
            return OnStep() == acting && player().isCombatStep() && !Acting().isStep();
        };
        ASSERT_TRUE(Until([&] { return OnStep() != acting || !InBattle() || again(); }));
        if (InBattle() && again()) {
            Command().isEnableDefence(true);
            ASSERT_TRUE(Until([&] { return OnStep() != acting || !InBattle(); }));
        }
    }

    static float ResistanceOf(const UnitEntity& unit) {
        return unit.hasResistance() ? unit.resistance()->Value : 0;
    }
    static void ExpectStats(const UnitEntity& unit, const rules::Stats& expected) {
        constexpr float kNear = 1e-3F;
        EXPECT_NEAR(unit.health()->MaxValue, expected.health, kNear);
        EXPECT_NEAR(unit.damage()->Value, expected.damage, kNear);
        EXPECT_NEAR(unit.hasArmor() ? unit.armor()->Value : 0, expected.armor, kNear);
        EXPECT_NEAR(ResistanceOf(unit), expected.resistance, kNear);
        EXPECT_NEAR(unit.hasLuck() ? unit.luck()->Chance : 0, expected.luck, kNear);
    }
    // The enemies of the battle just set up share one level, drawn from the level's range and
    // raised by the dungeon level above 1, and have their stats at it.
    void ExpectEnemiesAt(Range range) {
        const int dungeonLevel = player().dungeonLevel()->Value;
        const int level = Enemies().front()->level()->Value;
        EXPECT_GE(level, range.min + dungeonLevel - 1);
        EXPECT_LE(level, range.max + dungeonLevel - 1);
        for (const UnitEntity* enemy : Enemies()) {
            SCOPED_TRACE(enemy->asset()->Value->id());
            EXPECT_EQ(enemy->level()->Value, level);
            const rules::Stats expected = rules::Enemy(enemy->asset()->Value->id(), level);
            ExpectStats(*enemy, expected);
            // Whole at the start of its battle.
            EXPECT_FLOAT_EQ(enemy->health()->Value, enemy->health()->MaxValue);
        }
    }
};

// Grades go to the two graded abilities in turn every 25 levels; the card's lucky chance grows
// with the card's level. Levels and ranks only rise here, as in play: a weaker grade would not
// replace the one in force. Written out: a barmaid at level 50 and rank 6 has grades 2 and 2, so
// armour 2 + 1.5 x 2 x 6 = 20 and resistance 0.05 + 0.02 x 11 = 0.27.
TEST_F(ShippedCombatNumbersTest, CharactersCarryTheirTemplatesAndCardsBonusesAtTheirLevel) {
    Start();
    struct Case {
        int level, rank;
    };
    for (const char* card : {"item.card.barmaid", "item.card.cook", "item.card.waiter"}) {
        for (const Case& c : {Case{1, 1}, Case{24, 3}, Case{25, 3}, Case{49, 5}, Case{50, 6},
                              Case{75, 8}, Case{100, 10}}) {
            SCOPED_TRACE(std::string(card) + " at " + std::to_string(c.level) + "/" +
                         std::to_string(c.rank));
            SetCard(card, c.level, c.rank);
            ExpectStats(UnitOf(card), rules::Character(card, c.level, c.rank));
        }
    }
    EXPECT_EQ(rules::Grade(50, 0, 2), 2);
    EXPECT_EQ(rules::Grade(50, 1, 2), 2);
    EXPECT_FLOAT_EQ(rules::Character("item.card.barmaid", 50, 6).armor, 20);
    EXPECT_NEAR(rules::Character("item.card.barmaid", 50, 6).resistance, 0.27F, 1e-6F);
}

// The texts the character panel shows for a character's abilities, at the grade or level and
// the rank each is in force at, give the numbers the abilities add or deal: armour halves go
// to the even neighbour (4.5 shows 4), resistance percentages are rounded up.
TEST_F(ShippedCombatNumbersTest, AbilityTextsShowTheNumbersTheAbilitiesAddAndDeal) {
    Start();
    const auto& texts = host_->container().Resolve<l10n::LocalisationTable>();
    const auto number = [](float value) {
        return std::to_string(static_cast<long long>(std::nearbyint(value)));
    };
    struct Case {
        int level, rank;
        bool cardTexts;  // amounts below a thousand, shown as plain digits
    };
    for (const Case& c :
         {Case{1, 1, true}, Case{12, 2, true}, Case{24, 3, false}, Case{50, 6, false}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.rank));
        const float g0 = static_cast<float>(rules::Grade(c.level, 0, 2) * c.rank);
        const float g1 = static_cast<float>(rules::Grade(c.level, 1, 2) * c.rank);
        // The resistance bonus in whole percent: 5 and 2 for each grade x rank above 1.
        const std::string resist =
            std::to_string(5 + 2 * (rules::Grade(c.level, 1, 2) * c.rank - 1));
        const int amount = c.level * c.rank;
        std::map<std::string, std::string> expected = {
            {"ability.armor_bonus@barmaid", "Armour +" + number(1.5F * g0) + "."},
            {"ability.resist_bonus@barmaid", "Shrugs off " + resist + "% of every hit."},
            {"ability.lucky@barmaid",
             std::to_string(10 + c.level) + "% chance to act again after a turn."},
            {"ability.health_bonus@cook", "Maximum health +" + number(15 * g0) + "."},
            {"ability.armor_bonus@cook", "Armour +" + number(1.5F * g1) + "."},
            {"ability.damage_bonus@waiter", "Attack damage +" + number(2 * g0) + "."},
            {"ability.resist_bonus@waiter", "Shrugs off " + resist + "% of every hit."},
            {"ability.stun@waiter",
             "The target misses its turns during the next 4 turns of the battle."},
        };
        if (c.cardTexts) {
            expected["ability.heal@barmaid"] =
                "Restores " + std::to_string(12 * amount) + " health to a unit.";
            expected["ability.poison@cook"] =
                "Deals " + std::to_string(4 * amount) +
                " damage 3 times: at once, then at the end of each of your next turns.";
            expected["ability.force_hit@waiter"] =
                "A hit for " + std::to_string(20 * amount) + " damage.";
        }
        for (const char* card : {"item.card.barmaid", "item.card.cook", "item.card.waiter"}) {
            SetCard(card, c.level, c.rank);
        }
        for (const auto& [key, text] : expected) {
            const std::string ability = key.substr(0, key.find('@'));
            const std::string card = "item.card." + key.substr(key.find('@') + 1);
            SCOPED_TRACE(key);
            UnitEntity& unit = UnitOf(card);
            const auto* stats = unit.abilities()->Map.Find(&Asset<Ability>(ability));
            ASSERT_NE(stats, nullptr);
            EXPECT_EQ(
                Asset<Ability>(ability).GetDescription(
                    AbilityUsageContext{&contexts(), &unit, stats->Level, stats->Rank}, texts),
                text);
        }
    }
}

// Both zones walked to their last line at dungeon levels 1 and 30 (where the hide's grade
// rises at enemy level 25): every shipped enemy template meets its scaled stats.
TEST_F(ShippedCombatNumbersTest, EnemiesHaveTheirStatsAtTheLevelDrawnForTheirBattle) {
    Start();
    struct Stop {
        int link;     // the link taken to reach it
        bool battle;  // a battle, with its range
        Range range;
    };
    // Cellar: entry, rats, nest, rat king. Crypt: entry, bones, guard, hoard, lich.
    const std::vector<Stop> cellar = {{0, true, {1, 2}}, {1, true, {2, 3}}, {0, true, {3, 4}}};
    const std::vector<Stop> crypt = {
        {0, true, {2, 3}}, {0, true, {3, 4}}, {0, false, {}}, {0, true, {5, 6}}};
    for (const int dungeonLevel : {1, 30}) {
        player().ReplaceDungeonLevel(dungeonLevel);
        for (const int zone : {0, 1}) {
            SCOPED_TRACE("zone " + std::to_string(zone) + " from dungeon level " +
                         std::to_string(dungeonLevel));
            Run(zone, {"item.card.barmaid", "item.card.cook", "item.card.waiter"});
            for (const Stop& stop : zone == 0 ? cellar : crypt) {
                Move(stop.link);
                if (!stop.battle) {
                    continue;
                }
                ASSERT_TRUE(InBattle());
                ExpectEnemiesAt(stop.range);
                WinBattle();
            }
            // The last line completed: the zone is done and the dungeon level up by one.
            Frames(2);
            EXPECT_FALSE(player().hasZonePoint());
        }
        EXPECT_EQ(player().dungeonLevel()->Value, dungeonLevel + 2);
    }
    // Written out: a skeleton at level 2 has 60 x 1.08^2 = 69.984 health and 3 x 1.1664 + 1
    // armour; a spider at level 31 the hide's second grade, 0.1 + 0.02 = 0.12.
    EXPECT_NEAR(rules::Enemy("unit.enemy.skeleton", 2).health, 69.984F, 1e-3F);
    EXPECT_NEAR(rules::Enemy("unit.enemy.skeleton", 2).armor, 4.4992F, 1e-3F);
    EXPECT_NEAR(rules::Enemy("unit.enemy.spider", 31).resistance, 0.12F, 1e-6F);
}

// The nest's rat, spider and skeleton each take one attack of a different character: resistance
// takes its share, then armour; at dungeon level 30 the spider's and skeleton's armour is above
// the hit, which then takes nothing.
TEST_F(ShippedCombatNumbersTest, AttacksLoseResistanceThenArmourOfTheirTarget) {
    Start();
    for (const int dungeonLevel : {1, 30}) {
        SCOPED_TRACE("dungeon level " + std::to_string(dungeonLevel));
        player().ReplaceDungeonLevel(dungeonLevel);
        Run(0, {"item.card.cook", "item.card.barmaid", "item.card.waiter"});
        Move(0);
        WinBattle();
        Move(1);  // the nest: rat, spider, skeleton
        ASSERT_TRUE(InBattle());
        const std::vector<UnitEntity*> enemies = Enemies();
        const int level = enemies[0]->level()->Value;
        // The waiter acts first, then the barmaid, then the cook.
        const struct {
            const char* card;
            int enemy;
            const char* target;
        } attacks[] = {{"item.card.waiter", 0, "unit.enemy.rat"},
                       {"item.card.barmaid", 1, "unit.enemy.spider"},
                       {"item.card.cook", 2, "unit.enemy.skeleton"}};
        for (const auto& attack : attacks) {
            SCOPED_TRACE(attack.card);
            ASSERT_EQ(&UnitOf(attack.card),
                      Party()[static_cast<std::size_t>(player().stepUnit()->Index)]);
            UnitEntity& target = *enemies[static_cast<std::size_t>(attack.enemy)];
            ASSERT_EQ(target.asset()->Value->id(), attack.target);
            const float before = target.health()->Value;
            Attack(attack.enemy);
            const rules::Stats enemy = rules::Enemy(attack.target, level);
            const float hit = rules::Hit(rules::Character(attack.card, 1, 1).damage,
                                         enemy.resistance, enemy.armor);
            EXPECT_NEAR(before - target.health()->Value, hit, 1e-3F);
            if (dungeonLevel == 30 && attack.enemy != 0) {
                EXPECT_FLOAT_EQ(hit, 0);
            } else {
                EXPECT_GT(hit, 0);
            }
        }
        Command().isLeaveDungeon(true);
        Frames(2);
        Command().isLeaveCombat(true);
        Frames(2);
        ASSERT_FALSE(game().hasCombat());
    }
    // Written out: the barmaid's 9 on a level-2 spider loses 0.9 to its hide and 1.1664 to its
    // armour.
    EXPECT_NEAR(rules::Hit(9, 0.1F, 1.1664F), 6.9336F, 1e-4F);
}

// A character alone against the two rats: each rat's hit on it loses the character's
// resistance, then its armour; defending adds the defence's half to the resistance until the
// character's next step. The cook's armour is above a rat's hit at these levels.
TEST_F(ShippedCombatNumbersTest, EnemyHitsLoseTheCharactersResistanceArmourAndDefence) {
    Start();
    struct Case {
        const char* card;
        bool defend;
    };
    for (const Case& c : {Case{"item.card.waiter", false}, Case{"item.card.waiter", true},
                          Case{"item.card.barmaid", true}, Case{"item.card.cook", false}}) {
        SCOPED_TRACE(std::string(c.card) + (c.defend ? " defending" : " attacking"));
        Run(0, {c.card});
        Move(0);  // the rats
        ASSERT_TRUE(InBattle());
        UnitEntity& unit = UnitOf(c.card);
        const rules::Stats stats = rules::Character(c.card, 1, 1);
        const rules::Stats rat = rules::Enemy("unit.enemy.rat", Enemies()[0]->level()->Value);
        const float resistance = stats.resistance + (c.defend ? rules::kDefence : 0);
        const float before = unit.health()->Value;
        EXPECT_FLOAT_EQ(before, stats.health);
        if (c.defend) {
            Defend();
        } else {
            Attack(0);
        }
        // Both rats act before the character's next step (a lucky character may act again
        // first).
        ASSERT_TRUE(Until([&] { return OnStep() == "P2#0"; }));
        PartyStep();
        EXPECT_NEAR(before - unit.health()->Value,
                    2 * rules::Hit(rat.damage, resistance, stats.armor), 1e-3F);
        EXPECT_NEAR(ResistanceOf(unit), stats.resistance, 1e-4F);
        EXPECT_FALSE(unit.isDefence());
        Command().isLeaveDungeon(true);
        Frames(2);
        Command().isLeaveCombat(true);
        Frames(2);
    }
}

// The cards' active abilities at the card's level and rank: a forced hit and a poison pass the
// target's resistance and armour, the poison strikes again at each of its steps' ends with its
// cast damage, and a heal stops at the maximum.
TEST_F(ShippedCombatNumbersTest, AbilitiesActByTheirCardsLevelAndRank) {
    Start();
    struct Case {
        int level, rank;
    };
    for (const Case& c : {Case{1, 1}, Case{4, 1}, Case{12, 2}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.rank));
        for (const char* card : {"item.card.barmaid", "item.card.cook", "item.card.waiter"}) {
            SetCard(card, c.level, c.rank);
        }
        // One spider: the waiter's forced hit, then the cook's poison, then the barmaid heals
        // the cook after the spider's bites.
        Run(0, {"item.card.barmaid", "item.card.cook", "item.card.waiter"});
        Move(1);
        ASSERT_TRUE(InBattle());
        UnitEntity& spider = *Enemies()[0];
        const rules::Stats target = rules::Enemy("unit.enemy.spider", spider.level()->Value);
        // Enough health for everything below.
        spider.ReplaceHealth(5000, 5000);
        Frames(1);

        float before = spider.health()->Value;
        ASSERT_EQ(PartyStep(), "P1#2");
        Use("ability.force_hit", Opponent(), 0);
        EXPECT_NEAR(before - spider.health()->Value,
                    rules::Hit(rules::ForcedHit(c.level, c.rank), target.resistance, target.armor),
                    1e-2F);

        // The cast's hit, then one at the end of the cook's step and of the barmaid's; the
        // poison is over at the end of the spider's.
        const float poison =
            rules::Hit(rules::Poison(c.level, c.rank), target.resistance, target.armor);
        before = spider.health()->Value;
        ASSERT_EQ(OnStep(), "P1#1");
        Use("ability.poison", Opponent(), 0);
        EXPECT_NEAR(before - spider.health()->Value, 2 * poison, 1e-2F);
        ASSERT_EQ(OnStep(), "P1#0");
        UnitEntity& cook = UnitOf("item.card.cook");
        cook.ReplaceHealth(cook.health()->MaxValue - 20, cook.health()->MaxValue);
        Frames(1);
        const float cookBefore = cook.health()->Value;
        Use("ability.heal", player(), 1);
        EXPECT_NEAR(cook.health()->Value,
                    std::min(cookBefore + rules::Heal(c.level, c.rank), cook.health()->MaxValue),
                    1e-3F);
        EXPECT_NEAR(before - spider.health()->Value, rules::kPoisonSteps * poison, 1e-2F);
        ASSERT_TRUE(Until([&] { return OnStep() == "P1#2"; }));
        EXPECT_NEAR(before - spider.health()->Value, rules::kPoisonSteps * poison, 1e-2F);

        Command().isLeaveDungeon(true);
        Frames(2);
        Command().isLeaveCombat(true);
        Frames(2);
    }
}

// The shipped stun lasts four steps, counted at the end of every step from the caster's own
// on; its target loses each of its steps that begins while some are left. Alone against the
// spider that is the spider's next two steps; in the party of three against the two rats,
// cast on the rat that acts first, it is that rat's next step only.
TEST_F(ShippedCombatNumbersTest, AStunCostsItsTargetTheStepsThatBeginInItsFourSteps) {
    Start();
    struct Case {
        const char* name;
        std::vector<std::string> party;
        int link;  // from the entry: 0 the rats, 1 the spider
        int stunned;
        std::vector<std::string> attackers;  // after the stun, in order
    };
    const std::vector<Case> cases = {
        {"alone against the spider",
         {"item.card.waiter"},
         1,
         0,
         {"P1#0", "P1#0", "P2#0", "P1#0", "P2#0"}},
        {"three against the rats",
         {"item.card.barmaid", "item.card.cook", "item.card.waiter"},
         0,
         1,
         {"P1#1", "P1#0", "P2#0", "P1#2", "P1#1", "P1#0", "P2#1", "P2#0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(0, c.party);
        Move(c.link);
        ASSERT_TRUE(InBattle());
        for (UnitEntity* enemy : Enemies()) {
            enemy->ReplaceHealth(5000, 5000);
        }
        std::vector<std::string> attackers;
        ecs::Subscription attacks =
            contexts()
                .unit()
                .GetGroup(UnitMatcher::StepTarget())
                .OnEntityAdded.Subscribe([&](auto&, UnitEntity* unit, int, auto*) {
                    attackers.push_back(std::string(unit->isEnemy() ? "P2#" : "P1#") +
                                        std::to_string(unit->combatIndex()->Value));
                });
        ASSERT_EQ(PartyStep(), "P1#" + std::to_string(c.party.size() - 1));
        Use("ability.stun", Opponent(), c.stunned);
        for (;;) {
            PartyStep();
            if (attackers.size() >= c.attackers.size() || !InBattle()) {
                break;
            }
            Attack(0);
        }
        attacks.Unsubscribe();
        // A lucky barmaid's second action is a defence, which attacks nobody.
        EXPECT_EQ(attackers, c.attackers);
        Command().isLeaveDungeon(true);
        Frames(2);
        Command().isLeaveCombat(true);
        Frames(2);
    }
}

// A poison's strike at a step's end kills before the next unit is chosen: the rat it kills is
// passed over; the spider, the battle's last enemy, loses the battle to it, and the level is
// completed.
TEST_F(ShippedCombatNumbersTest, AUnitKilledByAPoisonStrikeLosesItsStepAndItsBattle) {
    Start();
    SetCard("item.card.cook", 5, 1);
    const float cast = rules::Poison(5, 1);
    struct Case {
        const char* name;
        std::vector<std::string> party;
        int link;
        int poisoned;
        std::vector<std::string> before;  // steps of the party before the cook's
        const char* next;                 // the step after the cook's, none when won
    };
    const std::vector<Case> cases = {
        {"the rat next on step",
         {"item.card.cook", "item.card.barmaid", "item.card.waiter"},
         0,
         1,
         {"P1#2", "P1#1"},
         "P2#0"},
        {"the last enemy", {"item.card.cook"}, 1, 0, {}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(0, c.party);
        Move(c.link);
        ASSERT_TRUE(InBattle());
        for (const std::string& step : c.before) {
            ASSERT_EQ(PartyStep(), step);
            Defend();
        }
        ASSERT_EQ(PartyStep(), "P1#0");
        UnitEntity& target = *Enemies()[static_cast<std::size_t>(c.poisoned)];
        const rules::Stats stats = rules::Enemy(target.asset()->Value->id(), target.level()->Value);
        const float hit = rules::Hit(cast, stats.resistance, stats.armor);
        // Alive after the cast's hit, dead from the first strike.
        target.ReplaceHealth(1.5F * hit, target.health()->MaxValue);
        Frames(1);
        const float cookHealth = UnitOf("item.card.cook").health()->Value;
        Use("ability.poison", Opponent(), c.poisoned);
        EXPECT_TRUE(target.isDied());
        EXPECT_FLOAT_EQ(target.health()->Value, 0);
        EXPECT_EQ(OnStep(), c.next);
        if (std::string(c.next) == "none") {
            Frames(2);
            EXPECT_TRUE(game().isCombatEnd());
            EXPECT_TRUE(player().isWinner());
            EXPECT_TRUE(player().zonePoint()->IsCompleted);
            // The spider never bit.
            EXPECT_FLOAT_EQ(UnitOf("item.card.cook").health()->Value, cookHealth);
        } else {
            Command().isLeaveDungeon(true);
            Frames(2);
        }
        Command().isLeaveCombat(true);
        Frames(2);
        if (player().hasZonePoint()) {
            Command().isLeaveDungeon(true);
            Frames(2);
        }
    }
}

// The dungeon's gold is credited to the run by the loot stops and paid when the run ends well,
// at the dungeon level of that moment: leaving keeps the level, completing a zone raises it
// first, losing pays nothing.
TEST_F(ShippedCombatNumbersTest, ARunPaysItsLootAtTheDungeonLevelItEndsWith) {
    Start();
    enum class End { Leave, Complete, Lose };
    struct Case {
        const char* name;
        int zone;
        int dungeonLevel;
        std::vector<int> links;  // taken from the entry; battles are won
        End end;
        int goldLoots;  // the dungeon's gold credited
        int paidAt;     // the dungeon level it is paid at
        int levelAfter;
    };
    const std::vector<Case> cases = {
        {"left after the entry", 0, 1, {}, End::Leave, 1, 1, 1},
        {"left after the entry at level 3", 0, 3, {}, End::Leave, 1, 3, 3},
        {"the cellar completed", 0, 1, {0, 1, 0}, End::Complete, 1, 2, 2},
        {"lost at the rats", 0, 2, {0}, End::Lose, 0, 2, 2},
        {"left at the crypt's hoard", 1, 2, {0, 0, 0}, End::Leave, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player().ReplaceDungeonLevel(c.dungeonLevel);
        Run(c.zone, {"item.card.barmaid", "item.card.cook", "item.card.waiter"});
        for (std::size_t i = 0; i < c.links.size(); ++i) {
            Move(c.links[i]);
            const bool last = i + 1 == c.links.size();
            if (game().hasCombat() && !(last && c.end != End::Leave)) {
                WinBattle();
            }
        }
        if (c.end == End::Leave) {
            Command().isLeaveDungeon(true);
        } else {
            ASSERT_TRUE(InBattle());
            const bool win = c.end == End::Complete;
            for (UnitEntity* unit : win ? Enemies() : Party()) {
                HitFromOutside(*unit, 1e9F);
            }
        }
        // Paid in the frame the run ends; the wallet holds it once the gain is stacked.
        double before = Gold();
        for (int i = 0; i < 120 && player().hasZonePoint(); ++i) {
            before = Gold();
            Frames(1);
        }
        Frames(2);
        const double paid = Gold() - before;
        ASSERT_FALSE(player().hasZonePoint());
        EXPECT_DOUBLE_EQ(paid, c.goldLoots * rules::DungeonGold(c.paidAt));
        EXPECT_EQ(player().dungeonLevel()->Value, c.levelAfter);
        EXPECT_EQ(player().hasZoneRewards(), c.end != End::Lose);
        if (game().hasCombat()) {
            Command().isLeaveCombat(true);
            Frames(2);
        }
    }
    EXPECT_DOUBLE_EQ(rules::DungeonGold(3), 312.5);
}

// Between the battles of a run the party keeps its health and its dead; a resurrection stop
// revives the dead one at its full health; the effects and the defence of a battle end with
// it. The next run starts everyone alive and whole.
TEST_F(ShippedCombatNumbersTest, ThePartyKeepsItsHealthAndItsDeadBetweenTheBattlesOfARun) {
    Start();
    struct Case {
        const char* name;
        int link;  // from the rats: 0 the shrine, then the rat king; 1 the nest
        bool revived;
        std::vector<std::string> order;  // the party's steps in the next battle
    };
    const std::vector<Case> cases = {
        {"through the shrine", 0, true, {"P1#2", "P1#1", "P1#0"}},
        {"to the nest", 1, false, {"P1#2", "P1#0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(0, {"item.card.barmaid", "item.card.cook", "item.card.waiter"});
        Move(0);
        ASSERT_TRUE(InBattle());
        UnitEntity& barmaid = UnitOf("item.card.barmaid");
        UnitEntity& cook = UnitOf("item.card.cook");
        UnitEntity& waiter = UnitOf("item.card.waiter");
        // The waiter stuns the cook, whose step is lost; the barmaid defends.
        ASSERT_EQ(PartyStep(), "P1#2");
        Use("ability.stun", player(), 1);
        ASSERT_EQ(PartyStep(), "P1#0");
        Defend();
        PartyStep();
        const float waiterBefore = waiter.health()->Value;
        HitFromOutside(waiter, 20);
        HitFromOutside(cook, 1e9F);
        Frames(1);
        EXPECT_NEAR(waiterBefore - waiter.health()->Value,
                    rules::Hit(20, rules::Character("item.card.waiter", 1, 1).resistance, 1),
                    1e-3F);
        EXPECT_TRUE(cook.isDied());
        const float barmaidHealth = barmaid.health()->Value;
        const float waiterHealth = waiter.health()->Value;
        WinBattle();

        Move(c.link);
        if (c.revived) {
            Move(0);  // on to the rat king
        }
        ASSERT_TRUE(InBattle());
        EXPECT_FLOAT_EQ(barmaid.health()->Value, barmaidHealth);
        EXPECT_FLOAT_EQ(waiter.health()->Value, waiterHealth);
        EXPECT_EQ(cook.isDied(), !c.revived);
        EXPECT_FLOAT_EQ(cook.health()->Value,
                        c.revived ? rules::Character("item.card.cook", 1, 1).health : 0);
        for (UnitEntity* unit : {&barmaid, &cook, &waiter}) {
            EXPECT_TRUE(GetEntitiesWithTarget(contexts().unitEffect(), unit).empty());
            EXPECT_FALSE(unit->isDefence());
        }
        EXPECT_NEAR(ResistanceOf(barmaid), rules::Character("item.card.barmaid", 1, 1).resistance,
                    1e-4F);
        for (const std::string& step : c.order) {
            EXPECT_EQ(PartyStep(), step);
            Defend();
        }
        Command().isLeaveDungeon(true);
        Frames(2);
        Command().isLeaveCombat(true);
        Frames(2);

        // A new run: everyone alive and whole.
        Run(0, {"item.card.barmaid", "item.card.cook", "item.card.waiter"});
        for (const char* card : {"item.card.barmaid", "item.card.cook", "item.card.waiter"}) {
            EXPECT_FALSE(UnitOf(card).isDied()) << card;
            EXPECT_FLOAT_EQ(UnitOf(card).health()->Value, rules::Character(card, 1, 1).health)
                << card;
        }
        Command().isLeaveDungeon(true);
        Frames(2);
    }
}

}  // namespace
}  // namespace tavern::app

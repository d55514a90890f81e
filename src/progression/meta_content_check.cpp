/*
 * Walks the loaded assets and throws at the first one whose random choice could select a rarity
 * with nothing to give. Check is the entry point: it goes through every loot, then the anonymous
 * pieces, the cards and the given systems. The helpers first work out which grades can come up,
 * then ask the same candidate lookups that the loot and reward classes expose whether each grade
 * has an item. Nothing is changed on the way, so the outcome depends only on the content passed
 * in.
 */
#include "progression/meta_content_check.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "frame/scriptable_system.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/engine/asset_error.hpp"
#include "progression/items_provider.hpp"
#include "progression/loot/loot_random_items_by_rarity.hpp"
#include "progression/loot/lootbox.hpp"
#include "progression/loot_item.hpp"
#include "progression/rewards/setup_generic_reward_system.hpp"
#include "tavern/rarity_type.hpp"

namespace Meta {

namespace {

// Grades run from 0 to 3; a threshold list may be shorter than this but not longer.
constexpr int kGrades = 4;

// A grade without a name becomes "?", so an error text can still be built.
std::string GradeName(int grade) {
    return std::string(LowerCaseName(static_cast<BasicRarityType>(grade)).value_or("?"));
}

using Assets = engine::AssetDatabase;

// Never returns, so callers may rely on the tested condition being false on the lines after it.
[[noreturn]] void Refuse(const Assets& assets, const engine::Asset& asset, const std::string& field,
                         const std::string& problem) {
    throw engine::AssetError(std::string(assets.FileOf(asset)), field,
                             "\"" + asset.id() + "\": " + problem);
}

// The grades a roll in [0, 1) can select against thresholds by grade (entry 0 never read):
// grade i >= 1 when its threshold is above every later one and above 0; Simple when the
// thresholds from 1 on leave some roll below 1 above them all.
std::vector<int> SelectableGrades(const Assets& assets, const engine::Asset& asset,
                                  const std::string& field, const std::vector<float>& thresholds) {
    if (thresholds.size() > static_cast<std::size_t>(kGrades)) {
        Refuse(assets, asset, field, "has more entries than there are rarities");
    }
    std::vector<int> grades;
    // Walking from the last entry down keeps the largest later threshold at hand. A roll takes the
    // last entry it is below, so an entry no higher than a later one can never win. With {1, 0.5,
    // 0.6, 0.1} grade 3 is added, then 2; grade 1 is hidden because 0.5 is under 0.6.
    float laterMax = 0.0f;
    for (int i = static_cast<int>(thresholds.size()) - 1; i >= 1; --i) {
        if (thresholds[static_cast<std::size_t>(i)] > laterMax) {
            grades.push_back(i);
        }
        laterMax = std::max(laterMax, thresholds[static_cast<std::size_t>(i)]);
    }
    // Here laterMax covers all entries from 1 on. In the example above it is 0.6, so a roll of 0.8
    // is below none of them and gives grade 0. An empty list also ends here, with grade 0 alone.
    if (laterMax < 1.0f) {
        grades.push_back(0);
    }
    return grades;
}

// Depth-first walk: `path` holds the loot now being expanded, `done` the loot whose whole subtree
// has been passed. If A holds B and B holds A, the path is A, B when A turns up again, and B is
// the asset refused.
void CheckCycles(const Assets& assets, const LootItem& loot, std::vector<const LootItem*>& path,
                 std::set<const LootItem*>& done) {
    if (done.contains(&loot)) {
        return;
    }
    path.push_back(&loot);
    for (const LootItem* nested : loot.NestedLoot()) {
        if (nested == nullptr) {
            continue;
        }
        if (std::find(path.begin(), path.end(), nested) != path.end()) {
            Refuse(assets, loot, loot.NestedLootField(),
                   "contains itself (through \"" + nested->id() + "\")");
        }
        CheckCycles(assets, *nested, path, done);
    }
    // Taking the loot off the path lets two siblings share it; left on, the second sibling's use
    // would look like a cycle.
    path.pop_back();
    done.insert(&loot);
}

// Grades that no roll can reach may lack items; only the reachable ones are tested.
void CheckByRarity(const Assets& assets, const LootRandomItemsByRarity& loot) {
    for (int grade : SelectableGrades(assets, loot, "_rarityChances", loot.RarityChances())) {
        if (loot.ItemsOf(static_cast<BasicRarityType>(grade)).empty()) {
            Refuse(assets, loot, "_rarityChances",
                   "can select rarity " + GradeName(grade) + ", which no item of _items has");
        }
    }
}

// Gathers the grades a box can give by roll and by pity separately, so that the error names the
// field that caused the problem.
void CheckLootbox(const Assets& assets, const Lootbox& box, const IItemsProvider& catalogue) {
    std::set<int> grades;
    std::set<int> counted;
    for (const auto& chance : box.Chances()) {
        if (chance.Chance > 0.0f) {
            grades.insert(static_cast<int>(chance.Rarity));
        }
        // A chance of 0 still counts here, since pity works for any listed rarity, even one the
        // roll never gives.
        counted.insert(static_cast<int>(chance.Rarity));
    }
    // A walk that rounds past the end takes the least likely entry.
    grades.insert(static_cast<int>(box.Walk(1.0f)));
    // Pity can give a rarity the roll never selects, once its counter is due; only the
    // rarities of the chances have counters.
    std::set<int> pity;
    for (const auto& assure : box.AssureItems()) {
        const int grade = static_cast<int>(assure.Rarity);
        // Grades the roll already gives are left out, because the _chances check covers them.
        if (counted.contains(grade) && !grades.contains(grade)) {
            pity.insert(grade);
        }
    }
    std::vector<LootType> kinds;
    // A box of type All must be able to give both kinds at every grade, so each kind is checked by
    // itself rather than pooled.
    if (box.Type() == LootType::All) {
        kinds = {LootType::OnlyUnits, LootType::OnlyEquipments};
    } else {
        kinds = {box.Type()};
    }
    const auto check = [&](const char* field, const std::set<int>& selectable) {
        for (int grade : selectable) {
            for (LootType kind : kinds) {
                if (Lootbox::Candidates(catalogue, static_cast<BasicRarityType>(grade), kind)
                        .empty()) {
                    Refuse(assets, box, field,
                           "can give rarity " + GradeName(grade) + ", but the catalogue has no " +
                               (kind == LootType::OnlyEquipments ? "equipment" : "unit card") +
                               " of it or of a lower rarity down to rare");
                }
            }
        }
    };
    check("_chances", grades);
    check("_assureItems", pity);
}

// Covers puzzle pieces without a target card, which merge into some unit card of their own rarity;
// pieces with a target are skipped.
void CheckAnonymousPieces(const engine::AssetDatabase& assets, const IItemsProvider& catalogue) {
    for (const InventoryScriptableEntity* item : assets.FindAll<InventoryScriptableEntity>()) {
        if (!item->HasPuzzleItem || item->PuzzleItemTarget != nullptr) {
            continue;
        }
        // Both the flag and the pointer are tested, as the grade is read through RarityValue just
        // below.
        if (!item->HasRarity || item->RarityValue == nullptr) {
            Refuse(assets, *item, "RarityValue", "a piece of no particular card needs a rarity");
        }
        const BasicRarityType grade = item->RarityValue->BasicRarityType();
        if (catalogue.GetUnitItemsByRarity(grade).empty()) {
            Refuse(assets, *item, "RarityValue",
                   "the catalogue has no unit card of rarity " +
                       GradeName(static_cast<int>(grade)) + " to merge the pieces into");
        }
    }
}

// A card's level cap, upgrades, panel and fuse pay all go by its rarity.
void CheckCards(const Assets& assets) {
    for (const InventoryScriptableEntity* item : assets.FindAll<InventoryScriptableEntity>()) {
        if (item->HasUnit && !item->HasRarity) {
            Refuse(assets, *item, "HasRarity", "a unit card needs a rarity");
        }
    }
}

// The empty chance decides which pools can be drawn from: at 0 only _puzzles is checked, at 1 only
// _emptyPuzzles, at 0.25 both. Both pools are held to the same grades, those from
// _chancePersRarity.
void CheckGenericReward(const Assets& assets, const Systems::SetupGenericRewardSystem& system,
                        float emptyChance) {
    struct Pool {
        const char* field;
        const std::vector<const InventoryScriptableEntity*>& pieces;
        bool used;
    };
    const Pool pools[] = {{"_puzzles", system.Puzzles(), emptyChance < 1.0f},
                          {"_emptyPuzzles", system.EmptyPuzzles(), emptyChance > 0.0f}};
    for (const Pool& pool : pools) {
        if (!pool.used) {
            continue;
        }
        for (int grade :
             SelectableGrades(assets, system, "_chancePersRarity", system.ChancePersRarity())) {
            if (Systems::SetupGenericRewardSystem::CandidatesOf(pool.pieces,
                                                                static_cast<BasicRarityType>(grade))
                    .empty()) {
                Refuse(assets, system, pool.field,
                       "has no piece of rarity " + GradeName(grade) +
                           ", which _chancePersRarity can select");
            }
        }
    }
}

}  // namespace

void MetaContentCheck::Check(const engine::AssetDatabase& assets, const IItemsProvider& catalogue,
                             std::span<const Core::ScriptableSystem* const> systems) {
    // Shared by all the starting loot, so a subtree reached from several bundles is expanded once,
    // while the path starts empty for each.
    std::set<const LootItem*> done;
    for (const LootItem* loot : assets.FindAll<LootItem>()) {
        std::vector<const LootItem*> path;
        CheckCycles(assets, *loot, path, done);
        if (const auto* byRarity = dynamic_cast<const LootRandomItemsByRarity*>(loot)) {
            CheckByRarity(assets, *byRarity);
        }
        if (const auto* box = dynamic_cast<const Lootbox*>(loot)) {
            CheckLootbox(assets, *box, catalogue);
        }
    }
    CheckAnonymousPieces(assets, catalogue);
    CheckCards(assets);
    for (const Core::ScriptableSystem* system : systems) {
        // Other systems in the list are passed over, and a reward system that is not in the list
        // is not checked.
        if (const auto* reward = dynamic_cast<const Systems::SetupGenericRewardSystem*>(system)) {
            CheckGenericReward(assets, *reward, reward->EmptyChance());
        }
    }
}

}  // namespace Meta

/*
 * Opens a box: finds or creates the game entity holding its counters, settles a rarity by pity or
 * by weighted roll, updates the counters, then chooses the kind of item and grants one candidate.
 * The counters change before the catalogue is consulted, so an open that ends up skipped still
 * counts. Draws come in the order rarity, kind, item; the first is left out when pity decides, the
 * second when the box fixes the kind.
 */
#include "progression/loot/lootbox.hpp"

#include <algorithm>
#include <string>

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/ui/sprite.hpp"
#include "progression/items_provider.hpp"
#include "progression/loot/loot_fields.hpp"
#include "progression/loot/loot_give.hpp"
#include "progression/loot/loot_grant.hpp"
#include "tavern/rarity_type.hpp"
#include "tavern/seeded_random.hpp"

namespace {

// A grade counts as valid when LowerCaseName has a name for it.
void RequireGrade(engine::FieldVisitor& visit, BasicRarityType rarity) {
    if (visit.reading() && !LowerCaseName(rarity)) {
        visit.Fail(visit.Join("Rarity"), "must be 0 (Simple), 1 (Rare), 2 (Epic) or 3 (Legendary)");
    }
}

}  // namespace

void Lootbox::LootboxRarityChance::Fields(engine::FieldVisitor& visit) {
    visit("Rarity", Rarity);
    visit("Chance", Chance);
    RequireGrade(visit, Rarity);
}

void Lootbox::LootboxRarityAssure::Fields(engine::FieldVisitor& visit) {
    visit("Rarity", Rarity);
    visit("UsageCount", UsageCount);
    RequireGrade(visit, Rarity);
}

void Lootbox::Fields(engine::FieldVisitor& visit) {
    LootItem::Fields(visit);
    visit("_chances", _chances);
    visit("_assureItems", _assureItems);
    visit("_lootType", _lootType);
    visit("_equipmentChance", _equipmentChance);
    visit("_rarity", _rarity);
    visit("_imageOpen", _imageOpen);
    visit("_imageClose", _imageClose);
    if (!visit.reading()) {
        return;
    }
    // Any other number would open as a box of every kind of item, pieces and currencies too.
    if (_lootType != LootType::All && _lootType != LootType::OnlyUnits &&
        _lootType != LootType::OnlyEquipments) {
        Meta::LootFields::Refuse(visit, *this, "_lootType",
                                 "must be 0 (units or equipment), 1 (units) or 2 (equipment)");
    }
    if (_chances.empty()) {
        Meta::LootFields::Refuse(visit, *this, "_chances", "has no entry");
    }
    // Weights 0.7, 0.2 and 0.1 pass, while 0.7 and 0.2 alone sum to 0.9 and are refused. A sum
    // above 1 is let through; the entries Walk reaches last then lose part of their share.
    double sum = 0.0;
    for (const LootboxRarityChance& chance : _chances) {
        sum += chance.Chance;
    }
    // The weights must cover every roll; a little below 1 is the rounding of decimal weights.
    if (sum < 1.0 - 1e-4) {
        Meta::LootFields::Refuse(visit, *this, "_chances",
                                 "sums to " + std::to_string(sum) + ", below 1");
    }
}

std::optional<BasicRarityType> Lootbox::DueAssure(const Counters& counters) const {
    // Sorted by grade, highest first: when Epic and Legendary are due together, Legendary is
    // given, and Epic keeps its counter and so stays due for the next open.
    std::vector<LootboxRarityAssure> ordered = _assureItems;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const LootboxRarityAssure& a, const LootboxRarityAssure& b) {
                         return a.Rarity > b.Rarity;
                     });
    for (const LootboxRarityAssure& assure : ordered) {
        // A rarity with no counter is not due, even with a UsageCount of 0. With a UsageCount of
        // 10, ten opens in a row without the rarity make the eleventh give it.
        const auto found = counters.find(assure.Rarity);
        if (found != counters.end() && found->second >= assure.UsageCount) {
            return assure.Rarity;
        }
    }
    return std::nullopt;
}

BasicRarityType Lootbox::Walk(float x) const {
    std::vector<LootboxRarityChance> ordered = _chances;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const LootboxRarityChance& a, const LootboxRarityChance& b) {
                         return a.Chance > b.Chance;
                     });
    // With Simple 0.7, Rare 0.2 and Epic 0.1, a roll of 0.85 exceeds 0.7, which leaves about 0.15;
    // that is within 0.2, so the result is Rare.
    for (const LootboxRarityChance& chance : ordered) {
        if (x <= chance.Chance) {
            return chance.Rarity;
        }
        x -= chance.Chance;
    }
    // A box without chances, such as one whose fields were not read, yields Simple.
    return ordered.empty() ? BasicRarityType::Simple : ordered.back().Rarity;
}

Lootbox::Counters Lootbox::Counted(Counters counters, BasicRarityType rarity) const {
    // The given rarity loses its entry, which DueAssure reads as not due, and the next open
    // without it starts again at 1. If the chances list Rare and Epic once each, giving Rare turns
    // Rare 4, Epic 7 into Epic 8 alone.
    counters.erase(rarity);
    // Counting goes through _chances, so a rarity that appears only in _assureItems gains no count
    // here.
    for (const LootboxRarityChance& chance : _chances) {
        if (chance.Rarity != rarity) {
            ++counters[chance.Rarity];
        }
    }
    return counters;
}

std::vector<const InventoryScriptableEntity*> Lootbox::ListOf(const IItemsProvider& provider,
                                                              BasicRarityType rarity,
                                                              LootType type) {
    switch (type) {
        case LootType::OnlyUnits:
            return provider.GetUnitItemsByRarity(rarity);
        case LootType::OnlyEquipments:
            return provider.GetEquipmentItemsByRarity(rarity);
        case LootType::All:
            break;
    }
    // All takes the unfiltered group of the grade.
    return provider.GetItemsByRarity(rarity);
}

std::vector<const InventoryScriptableEntity*> Lootbox::Candidates(const IItemsProvider& provider,
                                                                  BasicRarityType rarity,
                                                                  LootType type) {
    // Simple needs its own exit because the loop below stops at Rare. A higher rarity without
    // candidates therefore ends with an empty list rather than with Simple items.
    if (rarity == BasicRarityType::Simple) {
        return ListOf(provider, rarity, type);
    }
    // For Legendary units, grade 3 is tried first; if it has none and Epic has some, the Epic
    // units are returned.
    for (int grade = static_cast<int>(rarity); grade >= 1; --grade) {
        auto list = ListOf(provider, static_cast<BasicRarityType>(grade), type);
        if (!list.empty()) {
            return list;
        }
    }
    return {};
}

void Lootbox::OnTakeLoot(Contexts& contexts, PlayerEntity& player, SeededRandom& random,
                         GameEventEntity& lootEvent) const {
    GameContext& game = contexts.game();
    // The box asset itself is the key, so opens of the same lootbox share one set of counters,
    // whichever player takes it.
    GameEntity* box = GetEntityWithLootItem(game, this);
    if (box == nullptr) {
        box = game.CreateEntity();
        box->AddLootItem(this);
    }
    if (!box->hasLootboxCounters()) {
        box->AddLootboxCounters(Counters{});
    }

    const Counters& counters = box->lootboxCounters()->Values;
    BasicRarityType rarity;
    if (const auto due = DueAssure(counters)) {
        rarity = *due;
    } else {
        rarity = Walk(random.NextFraction());
    }
    // Counted works on its own copy of the map, so the new counters are complete before the
    // component they were read from is replaced. The rarity counted is the one drawn, even if
    // Candidates then falls back to a lower grade.
    box->ReplaceLootboxCounters(Counted(counters, rarity));

    LootType type = _lootType;
    if (type == LootType::All) {
        // With an _equipmentChance of 0.3, a draw of 0.25 gives equipment and 0.4 a unit. The kind
        // is settled before the search, so falling back to a lower grade does not switch between
        // units and equipment.
        type = random.NextFraction() < _equipmentChance ? LootType::OnlyEquipments
                                                        : LootType::OnlyUnits;
    }
    const GameEntity* local = game.localEntity();
    if (local == nullptr || !local->hasItemsProvider() ||
        local->itemsProvider()->Value == nullptr) {
        Meta::LootGrant::Skip("Lootbox \"" + id() + "\": no item catalogue to open it from");
        return;
    }
    const auto candidates = Candidates(*local->itemsProvider()->Value, rarity, type);
    if (candidates.empty()) {
        // The line names the rarity drawn, though Candidates may have tried lower grades as well.
        Meta::LootGrant::Skip("Lootbox \"" + id() + "\" has no item of rarity " +
                              std::string(LowerCaseName(rarity).value_or("?")));
        return;
    }
    const auto index = random.NextIndex(static_cast<std::uint32_t>(candidates.size()));
    Meta::LootGive::Counted(contexts, player, *candidates[index], 1, lootEvent);
}

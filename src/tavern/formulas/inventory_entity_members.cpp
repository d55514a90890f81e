/*
 * Computes rank, level and fuse values from the item's own components on every call and stores
 * nothing. HasFuseValue is the guard for FuseValue, which reads the rarity and, for anything but a
 * unit card, the rank without testing for them.
 */
#include "tavern/formulas/inventory_entity_members.hpp"

#include <algorithm>

#include "gen/inventory.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "tavern/formulas/level_rules.hpp"
#include "tavern/rarity_type.hpp"

// The cast is unchecked: it holds only while this object is the base part of an InventoryEntity.
const InventoryEntity& InventoryEntityMembers::self() const {
    return static_cast<const InventoryEntity&>(*this);
}

std::int32_t InventoryEntityMembers::NextRankCards() const {
    return self().rank()->Value + 2;
}

bool InventoryEntityMembers::HasFuseValue() const {
    const InventoryEntity& item = self();
    if (!item.hasRarity() || !item.hasAsset()) {
        return false;
    }
    // The asset was tested above, so its slot can be read here.
    return item.hasUnit() || (item.asset()->Value->Slot() != nullptr && item.hasRank());
}

PriceInfo InventoryEntityMembers::FuseValue() const {
    const InventoryEntity& item = self();
    const PriceInfo& payback = item.rarity()->Value->DestructItem();
    // A unit card pays back once whatever its rank; an equipment item of rank 3 pays three times
    // the amount.
    const std::int32_t times = item.hasUnit() ? 1 : item.rank()->Value;
    return PriceInfo{Core::Types::CurrencyNumber(payback.Amount.Value() * times), payback.Currency};
}

std::int32_t InventoryEntityMembers::MaxLevel() const {
    const InventoryEntity& item = self();
    const std::int32_t cap =
        Core::Formulas::LevelCap(item.rarity()->Value->LevelsPerRank(), item.rank()->Value);
    // With 10 levels per rank and rank 2 the cap is 20. An item already at level 23 reports 23, so
    // the levels left never come out negative.
    return std::max(cap, item.level()->Value);
}

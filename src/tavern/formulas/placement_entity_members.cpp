/*
 * Keeps a placement's guests, workers and stored items, and computes its revenue and level cap.
 * Membership is held on both sides: the placement lists the unit or item, and the unit or item
 * points back, so both have to change together. An edit copies the collection, changes the copy
 * and hands it to a Replace call with the capacity unchanged. AddUnit and RemoveUnit route by the
 * kind of unit, and ReplaceWorker is a removal followed by an addition. Revenue adds the shares of
 * the working units to a curve over level and rank.
 */
#include "tavern/formulas/placement_entity_members.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "tavern/formulas/level_rules.hpp"
#include "tavern/placement_point.hpp"

namespace {

// The smallest index that no unit of the set holds as its PlacementIndex.
template <class Units>
std::int32_t SmallestFreeIndex(const Units& units) {
    // Held indices 0 and 2 give 1, and an empty set gives 0. A unit without a PlacementIndex
    // blocks no number. The search ends because a finite set cannot hold every index.
    std::int32_t index = 0;
    const auto taken = [&](std::int32_t candidate) {
        for (const UnitEntity* held : units) {
            if (held->hasPlacementIndex() && held->placementIndex()->Value == candidate) {
                return true;
            }
        }
        return false;
    };
    while (taken(index)) {
        ++index;
    }
    return index;
}

using Core::Types::CurrencyNumber;

// A working unit's share of the revenue: its curve at its own level and rank, and its bonus.
double WorkerShare(Contexts& contexts, UnitEntity& unit) {
    // Reads the unit's level and rank without testing for them, so a working unit must carry both;
    // the bonus is optional.
    double share =
        unit.GetRevenueByLevelRank(contexts, unit.level()->Value, unit.rank()->Value).Value();
    if (unit.hasRevenueBonus()) {
        share += static_cast<double>(unit.revenueBonus()->Value);
    }
    return share;
}

double WorkersShare(Contexts& contexts, const PlacementEntity& placement) {
    double sum = 0;
    if (placement.hasWorkers()) {
        for (UnitEntity* unit : placement.workers()->Units) {
            sum += WorkerShare(contexts, *unit);
        }
    }
    return sum;
}

// Turns a pointer argument into a reference and throws on null, before the calling method has
// changed anything.
template <class T>
T& Required(T* entity) {
    if (entity == nullptr) {
        throw std::invalid_argument("a placement's seats and storage take no null entity");
    }
    return *entity;
}

// A missing scale counts as 1, which leaves the base revenue unchanged.
double RevenueScale(const PlacementEntity& placement) {
    return placement.hasRevenueScale() ? placement.revenueScale()->Value.Value() : 1.0;
}

}  // namespace

// Valid only while this object is the base part of a PlacementEntity, since the cast is not
// checked.
PlacementEntity& PlacementEntityMembers::self() {
    return static_cast<PlacementEntity&>(*this);
}

const PlacementEntity& PlacementEntityMembers::self() const {
    return static_cast<const PlacementEntity&>(*this);
}

std::int32_t PlacementEntityMembers::MaxLevel() const {
    return Core::Formulas::LevelCap(self().asset()->Value->LevelsPerRank(), self().rank()->Value);
}

PriceInfo PlacementEntityMembers::BaseGradePrice() const {
    const PlacementEntity& placement = self();
    // The order matters: the component, then its pointer, then the override. A placement without a
    // point falls back to the definition's price.
    if (placement.hasOwnerPoint() && placement.ownerPoint()->Value != nullptr &&
        placement.ownerPoint()->Value->HasOverrideGradePrice()) {
        return placement.ownerPoint()->Value->OverrideGradePrice();
    }
    const PlacementScriptableEntity& data = *placement.asset()->Value;
    return PriceInfo{data.PriceAmount, data.PriceCurrency};
}

CurrencyNumber PlacementEntityMembers::GetBaseRevenue(Contexts& contexts) const {
    return GetRevenueByLevelV2(contexts, self().level()->Value, self().rank()->Value);
}

// Derives the rank from the level asked for, so a preview across a rank border includes the new
// rank's block even though the placement still has its old rank.
CurrencyNumber PlacementEntityMembers::GetNextRevenue(Contexts& contexts,
                                                      std::int32_t nextLevel) const {
    const std::int32_t levelsPerRank = self().asset()->Value->LevelsPerRank();
    return GetRevenueByLevelV2(contexts, nextLevel,
                               Core::Formulas::RankOfLevel(nextLevel, levelsPerRank));
}

CurrencyNumber PlacementEntityMembers::GetRevenueByLevelV2(Contexts& contexts,
                                                           std::int32_t levelValue,
                                                           std::int32_t rankValue) const {
    const PlacementEntity& placement = self();
    const PlacementScriptableEntity& data = *placement.asset()->Value;
    double workers = WorkersShare(contexts, placement);
    PlayerEntity* player = contexts.player().localEntity();
    // Service workers belong to the player and not to one placement, so their full share counts in
    // each servable placement. Without a local player they add nothing.
    if (placement.isServable() && player != nullptr && player->hasServiceWorkers()) {
        for (UnitEntity* unit : player->serviceWorkers()->Units) {
            workers += WorkerShare(contexts, *unit);
        }
    }
    // With scale 1.5, base revenue 4, 10 levels per rank, level 12 and rank 2, the unit is 6 and
    // the levels give 6 x 10 x 2 + 6 x 2 = 132. Worker shares are added after that and are not
    // scaled.
    const double unit = RevenueScale(placement) * data.BaseRevenueValue.Value();
    const CurrencyNumber levels =
        Core::Formulas::RevenueOfLevel(unit, data.LevelsPerRank(), levelValue, rankValue);
    return CurrencyNumber(levels.Value() + workers);
}

CurrencyNumber PlacementEntityMembers::GetRevenueByLevelV1(Contexts& contexts,
                                                           std::int32_t levelValue,
                                                           std::int32_t rankValue) const {
    double workers = WorkersShare(contexts, self());
    // Written as a negation so that NaN also becomes 1, along with zero and negative sums.
    if (!(workers > 0)) {
        workers = 1;
    }
    // At level 1, rank 2, scale 1 and no workers this gives 4 x (1 + 10) = 44.
    const double levels = static_cast<double>(levelValue + 9) * RevenueScale(self());
    return CurrencyNumber(static_cast<double>(rankValue + rankValue) * (workers + levels));
}

void PlacementEntityMembers::AddGuest(UnitEntity* unitPointer) {
    UnitEntity& unit = Required(unitPointer);
    PlacementEntity& placement = self();
    const auto* guests = placement.guests();
    // A guest who is already listed keeps the seat; adding again changes nothing.
    if (guests->Units.contains(&unit)) {
        return;
    }
    // With seats 0, 1 and 2 held and a capacity of 3, the smallest free index is 3 and the call
    // throws. That happens before any change, so the unit and the placement stay as they were.
    const std::int32_t seat = SmallestFreeIndex(guests->Units);
    if (seat >= guests->Capacity) {
        throw std::logic_error("AddGuest: no free seat among the " +
                               std::to_string(guests->Capacity) + " of the placement");
    }
    auto units = guests->Units;
    units.insert(&unit);
    placement.ReplaceGuests(std::move(units), guests->Capacity);
    unit.ReplacePlacement(&placement);
    unit.ReplacePlacementIndex(seat);
}

void PlacementEntityMembers::RemoveGuest(UnitEntity* unitPointer) {
    UnitEntity& unit = Required(unitPointer);
    PlacementEntity& placement = self();
    const auto* guests = placement.guests();
    if (!guests->Units.contains(&unit)) {
        // A guest that points here without being listed is released all the same, or it
        // could never leave.
        if (unit.hasPlacement() && unit.placement()->Target == &placement) {
            unit.RemovePlacement();
        }
        return;
    }
    auto units = guests->Units;
    units.erase(&unit);
    placement.ReplaceGuests(std::move(units), guests->Capacity);
    // The seat index stays for now: the presentation takes it from units without Placement.
    if (unit.hasPlacement()) {
        unit.RemovePlacement();
    }
}

// Does nothing when the placement has no Workers component or already lists the unit. Capacity is
// carried over but not tested here, unlike in AddGuest, so a caller that must respect it checks
// first.
void PlacementEntityMembers::AddWorker(UnitEntity* unitPointer) {
    UnitEntity& unit = Required(unitPointer);
    PlacementEntity& placement = self();
    if (!placement.hasWorkers() || placement.workers()->Units.contains(&unit)) {
        return;
    }
    // The joining unit is not in this list yet, so an index it brings from elsewhere does not
    // count as taken.
    const auto* workers = placement.workers();
    // A worker leaving frees its index; the next one takes the smallest free index, so two
    // workers never share a worker point.
    unit.ReplacePlacementIndex(SmallestFreeIndex(workers->Units));
    auto units = workers->Units;
    units.insert(&unit);
    placement.ReplaceWorkers(std::move(units), workers->Capacity);
    unit.ReplacePlacement(&placement);
}

void PlacementEntityMembers::RemoveWorker(UnitEntity* unitPointer) {
    UnitEntity& unit = Required(unitPointer);
    PlacementEntity& placement = self();
    if (!placement.hasWorkers() || !placement.workers()->Units.contains(&unit)) {
        return;
    }
    // A worker loses its index at once, whereas RemoveGuest leaves a guest's index in place.
    if (unit.hasPlacementIndex()) {
        unit.RemovePlacementIndex();
    }
    const auto* workers = placement.workers();
    auto units = workers->Units;
    units.erase(&unit);
    placement.ReplaceWorkers(std::move(units), workers->Capacity);
    if (unit.hasPlacement()) {
        unit.RemovePlacement();
    }
}

void PlacementEntityMembers::ReplaceWorker(UnitEntity* unitPointer, std::int32_t index) {
    UnitEntity& unit = Required(unitPointer);
    PlacementEntity& placement = self();
    if (!placement.hasWorkers()) {
        return;
    }
    // The index is a position in this list, not a PlacementIndex. The list is a local copy, so the
    // removal below cannot disturb the lookup.
    const std::vector<UnitEntity*> workers = placement.workers()->AsList();
    if (index < 0 || static_cast<std::size_t>(index) >= workers.size()) {
        throw std::out_of_range("ReplaceWorker: no worker at position " + std::to_string(index) +
                                " of " + std::to_string(workers.size()));
    }
    // Removing first frees the old worker's index for the newcomer: with indices 0, 1 and 2 held,
    // replacing the holder of 1 gives the new worker 1.
    RemoveWorker(workers[static_cast<std::size_t>(index)]);
    AddWorker(&unit);
}

void PlacementEntityMembers::AddUnit(UnitEntity* unitPointer) {
    UnitEntity& unit = Required(unitPointer);
    // The guest test comes first, so a unit that is both counts as a guest. A unit that is neither
    // is ignored.
    if (unit.isGuest()) {
        AddGuest(&unit);
    } else if (unit.hasWorker()) {
        AddWorker(&unit);
    }
}

void PlacementEntityMembers::RemoveUnit(UnitEntity* unitPointer) {
    UnitEntity& unit = Required(unitPointer);
    // Uses the same test as AddUnit, so a unit's kind must not change between the two calls;
    // otherwise the other branch looks for it in the wrong list.
    if (unit.isGuest()) {
        RemoveGuest(&unit);
    } else if (unit.hasWorker()) {
        RemoveWorker(&unit);
    }
}

void PlacementEntityMembers::AddItemToStorage(InventoryEntity* itemPointer) {
    InventoryEntity& item = Required(itemPointer);
    PlacementEntity& placement = self();
    // Read before anything changes: listeners of the item may touch the placement.
    const std::int32_t capacity = placement.itemsStorage()->Capacity;
    auto items = placement.itemsStorage()->Items;
    // New items go to the back, which keeps the list in order of age for the eviction search
    // below.
    items.push_back(&item);
    item.ReplaceStorage(&placement);
    // One item at most leaves per call. With capacity 2, an ordered A and a ready B, adding C
    // makes three; B is the first ready item, so A and C remain.
    if (static_cast<std::int64_t>(items.size()) > capacity) {
        // The oldest item still ready to order makes room; an item a guest has ordered waits
        // for its worker. A full storage of ordered items lets the new item go instead.
        auto evicted = std::find_if(items.begin(), items.end(), [](const InventoryEntity* held) {
            return held->isReadyToOrder();
        });
        // The list holds at least the item just added, so stepping back from the end is valid and
        // lands on that item.
        if (evicted == items.end()) {
            evicted = std::prev(items.end());
        }
        (*evicted)->isDestroyed(true);
        // Erasing comes last because it invalidates the iterator that marks the item.
        items.erase(evicted);
    }
    placement.ReplaceItemsStorage(std::move(items), capacity);
}

void PlacementEntityMembers::TakeItemFromStorage(std::int32_t index) {
    PlacementEntity& placement = self();
    const std::int32_t capacity = placement.itemsStorage()->Capacity;
    auto items = placement.itemsStorage()->Items;
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
        throw std::out_of_range("TakeItemFromStorage: no item at position " +
                                std::to_string(index) + " of " + std::to_string(items.size()));
    }
    // Refers to the entity itself, not to the list slot, so it stays usable when the slot is
    // erased.
    InventoryEntity& item = *items[static_cast<std::size_t>(index)];
    if (item.hasStorage()) {
        item.RemoveStorage();
    }
    // The item leaves storage alive: its storage link and ready flag are cleared, but it is not
    // marked destroyed as an evicted item is.
    item.isReadyToOrder(false);
    // Later items move down one position, so a position remembered from before this call may now
    // name another item.
    items.erase(items.begin() + index);
    placement.ReplaceItemsStorage(std::move(items), capacity);
}

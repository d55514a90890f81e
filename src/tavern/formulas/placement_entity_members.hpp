#pragma once

#include <cstdint>

#include "frame/currency_number.hpp"
#include "tavern/price_info.hpp"

class Contexts;
class InventoryEntity;
class PlacementEntity;
class UnitEntity;

// Hand-written half of PlacementEntity: its level cap, grade price and revenue curve, and the
// bookkeeping of its seats and item storage. Keeps no state of its own.
class PlacementEntityMembers {
public:
    using CurrencyNumber = Core::Types::CurrencyNumber;

    // The definition's levels per rank x Rank.
    std::int32_t MaxLevel() const;
    // The level-price step: the owner point's grade price override when it has one, else
    // the definition's price.
    PriceInfo BaseGradePrice() const;

    // The revenue at the current level and rank.
    CurrencyNumber GetBaseRevenue(Contexts& contexts) const;
    // The revenue at another level, with the rank that level implies.
    CurrencyNumber GetNextRevenue(Contexts& contexts, std::int32_t nextLevel) const;
    // scale x B x L x (2^rank - 2) + scale x B x (level mod L) + the revenue of the units
    // working for the placement: its workers and, when it is Servable, the local player's
    // service workers, each with its RevenueBonus.
    CurrencyNumber GetRevenueByLevelV2(Contexts& contexts, std::int32_t levelValue,
                                       std::int32_t rankValue) const;
    // An alternative curve that nothing prices with.
    CurrencyNumber GetRevenueByLevelV1(Contexts& contexts, std::int32_t levelValue,
                                       std::int32_t rankValue) const;

    // Seating and storage raise std::invalid_argument for a null unit or item.
    //
    // Seats the guest at the smallest free seat index; nothing when it is already seated.
    // Raises std::logic_error, before anything changes, when no seat is free.
    void AddGuest(UnitEntity* unit);
    void RemoveGuest(UnitEntity* unit);
    // Workers are numbered in the order they join; nothing without Workers. The attach
    // commands check the capacity, not this.
    void AddWorker(UnitEntity* unit);
    void RemoveWorker(UnitEntity* unit);
    // Swaps the worker at the position of the workers' list (by creation) for the unit.
    // Raises std::out_of_range, before anything changes, for a position outside the list.
    void ReplaceWorker(UnitEntity* unit, std::int32_t index);
    // By the unit's kind: a Guest is seated as a guest, a Worker as a worker.
    void AddUnit(UnitEntity* unit);
    void RemoveUnit(UnitEntity* unit);

    // Stores the item; past the capacity the oldest item is flagged Destroyed and leaves.
    void AddItemToStorage(InventoryEntity* item);
    // Takes the item at the position out of storage and off the ready-to-order list.
    // Raises std::out_of_range, before anything changes, for a position outside the list.
    void TakeItemFromStorage(std::int32_t index);

private:
    PlacementEntity& self();
    const PlacementEntity& self() const;
};

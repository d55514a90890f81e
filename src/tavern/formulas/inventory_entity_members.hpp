#pragma once

#include <cstdint>

#include "tavern/price_info.hpp"

class InventoryEntity;

// Hand-written half of InventoryEntity: the rank, level and fuse rules of unit cards and
// equipment items. Each reads the components it names and fails, as their getters do,
// without them.
class InventoryEntityMembers {
public:
    // The cards a rank-up needs: Rank + 2.
    std::int32_t NextRankCards() const;
    // Ranks go up while Rank is below this.
    static constexpr std::int32_t kMaxRank = 5;
    std::int32_t MaxRank() const { return kMaxRank; }
    // Whether fusing pays back: a unit card, or a ranked item whose definition names an
    // equipment slot, of a rarity.
    bool HasFuseValue() const;
    // The rarity's DestructItem, its amount once for a unit card and Rank times otherwise.
    PriceInfo FuseValue() const;
    // The greater of the rarity's levels per rank x Rank and the current Level.
    std::int32_t MaxLevel() const;

private:
    const InventoryEntity& self() const;
};

#pragma once

#include <cstdint>
#include <unordered_map>

#include "gen/placement.hpp"
#include "platform/ecs/context.hpp"
#include "platform/ecs/event.hpp"

namespace Core::Systems::Player {

// Which placement ranks the tavern has paid reviews for. A placement's rank counts once: the
// rank it comes with (a new placement's first rank, or the saved rank of a placement rebuilt
// from a save) is taken as paid, and only a rise above the highest rank already paid for is
// unpaid. Everything that shows or pays a rank reward asks the same question here.
class PaidPlacementRanks {
public:
    explicit PaidPlacementRanks(ecs::Context<PlacementEntity>& placements);
    ~PaidPlacementRanks();
    PaidPlacementRanks(const PaidPlacementRanks&) = delete;
    PaidPlacementRanks& operator=(const PaidPlacementRanks&) = delete;

    // Whether the placement's current rank (above 1) is still to be paid.
    bool IsUnpaid(const PlacementEntity& placement) const;
    void MarkPaid(const PlacementEntity& placement);

private:
    // The highest rank each ranked placement has been paid for, or came with.
    std::unordered_map<const PlacementEntity*, std::int32_t> _paidRanks;
    ecs::Subscription _entered;
    ecs::Subscription _left;
};

}  // namespace Core::Systems::Player

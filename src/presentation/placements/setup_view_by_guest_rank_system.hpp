#pragma once

#include <cstddef>
#include <vector>

#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace View::Systems {

// Watches the guest rank of placements with view models; the views themselves follow the rank
// (through their guest-rank listener), so nothing is changed here.
class SetupViewByGuestRankSystem : public ecs::ReactiveSystem<PlacementEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit SetupViewByGuestRankSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

    // How many placements it has read the guest rank of, for tests that check it ran.
    std::size_t placementsRead() const { return _placementsRead; }

protected:
    bool Filter(PlacementEntity* entity) override;
    void Execute(std::vector<PlacementEntity*>& entities) override;

private:
    std::size_t _placementsRead = 0;
};

TAVERN_REGISTER_SYSTEM(SetupViewByGuestRankSystem);

}  // namespace View::Systems

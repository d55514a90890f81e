#pragma once

#include "frame/system_registry.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/group.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Core::Systems::Command {

// UpgradeGuestsRank: once every seat of a placement is bought, rebuilds its seating at the
// next guests rank: one seat again (only the guest on seat 0 stays), next seats ten times
// dearer per rank passed, 4 more revenue scale, and the next rebuild 5 dearer and 3 player
// ranks further away.
class UpgradeGuestsRankSystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit UpgradeGuestsRankSystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;

private:
    ecs::Group<PlacementEntity>& _rankedPlacements;
};

TAVERN_REGISTER_SYSTEM(UpgradeGuestsRankSystem);

}  // namespace Core::Systems::Command

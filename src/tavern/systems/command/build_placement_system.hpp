#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

class PlacementPoint;

namespace Core::Systems::Command {

// BuildPlacement: builds variant Index of the target point for the player, paying the build
// price from the player's wallet. Refused for an index outside the variants, a player below
// the point's required rank, a point that already holds a placement, a locked site and a
// wallet below the price.
class BuildPlacementSystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit BuildPlacementSystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;

private:
    bool IsLocked(const PlacementPoint& point);
};

TAVERN_REGISTER_SYSTEM(BuildPlacementSystem);

}  // namespace Core::Systems::Command

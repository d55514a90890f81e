#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Core::Systems::Command {

// UpgradeItemRank: raises an equipment piece's rank by one, up to the highest rank, by
// consuming every listed copy of it (at least Rank + 2, each named once, of the same
// template and owned by the player, never the piece itself). Worn copies are taken off
// before they go.
class UpgradeItemRankSystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit UpgradeItemRankSystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;
};

TAVERN_REGISTER_SYSTEM(UpgradeItemRankSystem);

}  // namespace Core::Systems::Command

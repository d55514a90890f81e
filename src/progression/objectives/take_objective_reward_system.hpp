#pragma once

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Objectives::Systems {

// TakeObjectiveReward: pays a Complete objective's item and currency rewards to the acting
// player, raises the level of its group and lets the objective go at the end of the frame. A
// reward is paid once: each command is checked again as it is carried out, so a second take of
// the same objective in one batch finds it already taken.
class TakeObjectiveRewardSystem : public Core::Systems::Command::CommandSystem {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Basic;

    using Inject = di::Deps<Contexts>;
    explicit TakeObjectiveRewardSystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;
};

}  // namespace Objectives::Systems

TAVERN_REGISTER_SYSTEM(Objectives::Systems::TakeObjectiveRewardSystem);

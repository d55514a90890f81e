#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace Ads::Systems {

// A new game's local player gets an empty map of ad reward times in the frame it is Loaded; a
// player restored from a save keeps the stored map.
class InitPlayerAdsSystem : public ecs::ReactiveSystem<PlayerEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Basic;

    using Inject = di::Deps<Contexts>;
    explicit InitPlayerAdsSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlayerEntity* player) override;
    void Execute(std::vector<PlayerEntity*>& players) override;
};

}  // namespace Ads::Systems

TAVERN_REGISTER_SYSTEM(Ads::Systems::InitPlayerAdsSystem);

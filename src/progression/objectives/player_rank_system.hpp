#pragma once

#include <memory>
#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/objective.hpp"
#include "gen/player.hpp"
#include "gen/player/i_player_rank_listener.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"
#include "progression/objectives/listener_items.hpp"

#include "gen/contexts.hpp"

namespace Objectives::Systems {

// Tracks "reach a player rank" objectives through the local player's rank, from the rank the
// player has when tracking begins unless the task already holds a start (a restored objective
// keeps its own).
class PlayerRankSystem : public ecs::ReactiveSystem<ObjectiveEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Basic;

    class ItemListener : public ListenerItemBase<PlayerEntity>, public IPlayerRankListener {
    public:
        ItemListener(ObjectiveEntity& objective, PlayerEntity& player);
        ~ItemListener() override;
        void OnRank(PlayerEntity* entity, std::int32_t value) override;

    private:
        void Stop();
    };

    using Inject = di::Deps<Contexts>;
    explicit PlayerRankSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(ObjectiveEntity* entity) override;
    void Execute(std::vector<ObjectiveEntity*>& entities) override;

private:
    Contexts& _contexts;
    ListenerItems<ItemListener> _items;
};

}  // namespace Objectives::Systems

TAVERN_REGISTER_SYSTEM(Objectives::Systems::PlayerRankSystem);

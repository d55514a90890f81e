#pragma once

#include <memory>
#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/game.hpp"
#include "gen/game/i_game_placement_listener.hpp"
#include "gen/objective.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"
#include "progression/objectives/listener_items.hpp"

#include "gen/contexts.hpp"
class PlacementPoint;

namespace Objectives::Systems {

// Tracks "build on this site" objectives: complete at once when the site's Game entity already
// names a placement, else when it comes to.
class BuildPlacementSystem : public ecs::ReactiveSystem<ObjectiveEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Basic;

    // Waits for a placement on one site for one objective.
    class ListenerItem : public ListenerItemBase<GameEntity>, public IGamePlacementListener {
    public:
        ListenerItem(ObjectiveEntity& objective, GameEntity& site);
        ~ListenerItem() override;
        void OnPlacement(GameEntity* entity, PlacementEntity* target) override;

    private:
        void Stop();
    };

    using Inject = di::Deps<Contexts>;
    explicit BuildPlacementSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

    // The Game entity of a building site, or nullptr.
    static GameEntity* SiteOf(Contexts& contexts, const PlacementPoint* point);

protected:
    bool Filter(ObjectiveEntity* entity) override;
    void Execute(std::vector<ObjectiveEntity*>& entities) override;

private:
    Contexts& _contexts;
    ListenerItems<ListenerItem> _items;
};

}  // namespace Objectives::Systems

TAVERN_REGISTER_SYSTEM(Objectives::Systems::BuildPlacementSystem);

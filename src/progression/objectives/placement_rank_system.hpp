#pragma once

#include <memory>
#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/game.hpp"
#include "gen/game/i_game_placement_listener.hpp"
#include "gen/objective.hpp"
#include "gen/placement.hpp"
#include "gen/placement/i_placement_level_listener.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"
#include "progression/objectives/listener_items.hpp"

#include "gen/contexts.hpp"

namespace Objectives::Systems {

// Tracks "bring the placement on this site to a rank" objectives through the placement's
// level. The task starts from the rank the placement has when tracking begins, unless the
// task already holds a start (a restored objective keeps its own). An objective whose site is
// still empty waits for the site's placement and then tracks it.
class PlacementRankSystem : public ecs::ReactiveSystem<ObjectiveEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Basic;

    // Follows one placement's level for one objective.
    class ListenerItem : public ListenerItemBase<PlacementEntity>, public IPlacementLevelListener {
    public:
        ListenerItem(ObjectiveEntity& objective, PlacementEntity& placement);
        ~ListenerItem() override;
        void OnLevel(PlacementEntity* entity, std::int32_t value) override;

    private:
        void Stop();
        // The level when tracking began: a load puts it back as a change, which is no step.
        std::int32_t _startLevel;
    };

    // Waits for a placement on the task's empty site, then hands the objective on.
    class SiteItem : public ListenerItemBase<GameEntity>, public IGamePlacementListener {
    public:
        SiteItem(PlacementRankSystem& system, ObjectiveEntity& objective, GameEntity& site);
        ~SiteItem() override;
        void OnPlacement(GameEntity* entity, PlacementEntity* target) override;

    private:
        void Stop();
        PlacementRankSystem& _system;
    };

    using Inject = di::Deps<Contexts>;
    explicit PlacementRankSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(ObjectiveEntity* entity) override;
    void Execute(std::vector<ObjectiveEntity*>& entities) override;

private:
    void Track(ObjectiveEntity& objective, PlacementEntity& placement);

    Contexts& _contexts;
    ListenerItems<ListenerItem> _items;
    ListenerItems<SiteItem> _waiting;
};

}  // namespace Objectives::Systems

TAVERN_REGISTER_SYSTEM(Objectives::Systems::PlacementRankSystem);

#pragma once

#include <memory>

#include "frame/group_remove_observer.hpp"
#include "frame/group_update_observer.hpp"
#include "frame/system_registry.hpp"
#include "gen/game.hpp"
#include "platform/di/deps.hpp"
#include "ui/elements/ui_element_mono_system.hpp"

namespace UI {

// The build markers: one element for each free building site with a view, while the local
// player has a rank, the site has something to build and is shown (not locked, or locked
// points are not hidden). The set follows the player's rank and the sites' locks.
class UINextBuilding : public UIElementMonoSystem<GameEntity> {
public:
    using ConstructDeps = di::Deps<Contexts, di::Container>;
    void Construct(Contexts& contexts, di::Container& container);

    ecs::Group<GameEntity>& Group() override;

protected:
    bool Filter(GameEntity* entity) override;
    void OnDestroy() override;

private:
    std::unique_ptr<Common::GroupUpdateObserver<PlayerEntity>> _rank;
    std::unique_ptr<Common::GroupUpdateObserver<GameEntity>> _points;
    std::unique_ptr<Common::GroupUpdateObserver<GameEntity>> _locked;
    std::unique_ptr<Common::GroupRemoveObserver<GameEntity>> _unlocked;
};

TAVERN_REGISTER_SYSTEM(UINextBuilding);

// A second marker list of every building site, built or not, with whatever its template
// shows.
class UIPlacementPointPrice : public UIElementMonoSystem<GameEntity> {
public:
    ecs::Group<GameEntity>& Group() override {
        return contexts().game().GetGroup(GameMatcher::PlacementPoint());
    }
};

TAVERN_REGISTER_SYSTEM(UIPlacementPointPrice);

}  // namespace UI

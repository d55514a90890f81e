#pragma once

#include "gen/placement/i_placement_game_object_listener.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/event.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/scene_event.hpp"

class Contexts;
class GameEntity;
class PlacementPoint;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace View::Behaviors {

// The scene anchor of a building site. When injected it makes the site's Game entity; when a
// placement is built on the site it puts the placement's scene object on the site and swaps
// the empty site's look for the built one.
class PlacementPointView : public engine::Component, public IPlacementGameObjectListener {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);

    // Where the build marker of the empty site pins: the UI snap point, else the site itself.
    engine::Transform& UiSnapPoint() const;
    GameEntity* pointEntity() const { return _pointEntity; }

    void OnGameObject(PlacementEntity* entity, engine::GameObject* target) override;

    void Fields(engine::FieldVisitor& visit) override;

    const PlacementPoint* _pointConfig = nullptr;
    engine::GameObject* _defaultView = nullptr;
    engine::GameObject* _additionalView = nullptr;
    engine::GameObject* _placementView = nullptr;
    ui::SceneEvent _onReset;
    ui::SceneEvent _onPlacement;
    engine::Transform* _uiSnapPoint = nullptr;

protected:
    void OnDestroy() override;

private:
    void OnPlacementEntered(PlacementEntity* placement);

    GameEntity* _pointEntity = nullptr;
    PlacementEntity* _ownerEntity = nullptr;
    ecs::Subscription _placements;
};

}  // namespace View::Behaviors

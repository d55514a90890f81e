#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "gen/unit/i_died_listener.hpp"
#include "gen/unit/i_mood_listener.hpp"
#include "gen/unit/i_mood_removed_listener.hpp"
#include "gen/unit/i_movement_view_listener.hpp"
#include "gen/unit/i_unit_placement_listener.hpp"
#include "gen/unit/i_unit_placement_removed_listener.hpp"
#include "model/assets/unit_view_socket.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "tavern/systems/i_entity_game_object_listener.hpp"

namespace engine {
class Asset;
class Engine;
class GameObject;
class Material;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

// The look of a unit, in the tavern and in battle: finds its animator and skinned renderers,
// makes attachment sockets on named bones, drives the walking and idle parameters, plays the
// battle idle of a battle view, holds an item in its hands and switches the selection outline.
class UnitView : public engine::Component,
                 public Core::Behaviors::IEntityGameObjectListener,
                 public IMoodListener,
                 public IMoodRemovedListener,
                 public IMovementViewListener,
                 public IDiedListener,
                 public IUnitPlacementListener,
                 public IUnitPlacementRemovedListener {
public:
    static constexpr std::string_view SpeedParameter = "Speed";
    static constexpr std::string_view BinSeedParameter = "BinSeed";
    static constexpr std::string_view BattleIdleState = "BattleIdle";
    static constexpr std::string_view LocomotionState = "Locomotion";

    UnitView();

    engine::Animator* Animator() const { return _animator; }
    engine::Transform* HandsSocket() const { return _handsSocket; }
    engine::Transform* HandRPoint() const { return _handRPoint; }
    // The per-view copies of the materials of a battle view; empty for a tavern view.
    const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return _materials; }
    // Where widgets and floating effects are pinned: the head point, else the view itself.
    engine::Transform& HeadSnapPoint() const;
    // HandR: the right-hand point; Head: the head point; anything else: the hands socket.
    engine::Transform* GetPointBySocket(UnitViewSocket socket) const;
    // Whether this is the unit's battle view rather than its tavern view.
    bool IsBattleView() const;
    UnitEntity* unit() const { return _unit; }

    // Raises std::invalid_argument for an entity that is not a unit.
    void Setup(ecs::Entity& entity) override;
    void OnMovementView(UnitEntity* entity, const glm::vec3& startPoint, const glm::vec3& endPoint,
                        float stopDistance) override;
    void OnDied(UnitEntity* entity) override;
    void OnMood(UnitEntity* entity, const Core::Components::Unit::MoodType& value) override;
    void OnMoodRemoved(UnitEntity* entity) override;
    void OnPlacement(UnitEntity* entity, PlacementEntity* target) override;
    void OnPlacementRemoved(UnitEntity* entity) override;

    void EnableSelectionView();
    void DisableSelectionView();

    // Shows the model of an inventory item template in the socket the template names; any
    // other asset is ignored.
    void EquipItemView(const engine::Asset* item);
    void UnEquipItemView();
    // An action animation started: the held item is dropped.
    void OnPlayAction();

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateAnimParams();
    void RegisterListeners();
    void UnregisterListeners();
    // A child of the first bone named one of `boneNames`; nullptr when no bone matches.
    engine::Transform* CreateSocket(const engine::SkinnedMeshRenderer& renderer,
                                    std::string_view name,
                                    const std::vector<std::string_view>& boneNames);

    engine::Animator* _animator = nullptr;
    // Set every frame: looked up once per animator binding.
    engine::AnimatorParameter _speed{SpeedParameter};
    engine::AnimatorParameter _binSeed{BinSeedParameter};
    UnitEntity* _unit = nullptr;
    engine::Transform* _handsSocket = nullptr;
    engine::Transform* _headPoint = nullptr;
    engine::Transform* _handRPoint = nullptr;
    std::vector<engine::SkinnedMeshRenderer*> _renderers;
    std::vector<std::shared_ptr<engine::Material>> _materials;
    engine::WeakRef<engine::GameObject> _itemView;
    // The engine of the view's scene, found on the first Update: an object never changes
    // scene, nor a scene its engine.
    engine::Engine* _running = nullptr;
};

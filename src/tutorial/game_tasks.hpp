#pragma once

#include <string>

#include "gen/forward.hpp"
#include "platform/di/deps.hpp"
#include "platform/graph/bindable.hpp"
#include "platform/graph/bindable_float.hpp"
#include "tutorial/entity_find_tasks.hpp"
#include "tutorial/tutorial_values.hpp"

class InventoryScriptableEntity;
class ObjectiveScriptableEntity;
class UnitScriptableEntity;

namespace engine {
class Engine;
}
namespace tween {
class Tween;
class TweenManager;
}  // namespace tween

namespace Tutorial {

// Holds when the entity is set and has the component named `ComponentName` of its context;
// a name the context does not have fails the initialisation ("No <name> component found").
template <class TEntity>
class TargetEntityHasComponent : public TutorialCondActionBase {
public:
    graph::Bindable<TEntity*> Entity;
    std::string ComponentName;
    void ReadParameters(graph::Parameters& params) override;
    // "Unit Has Guest" (the entity's variable, then the component), as the graph editor lists
    // it.
    std::string Summary() const;

protected:
    std::optional<std::string> OnInitialise() override;
    bool OnCheck() override;

private:
    int _component = -1;
};
using TargetUnitHasComponent = TargetEntityHasComponent<UnitEntity>;
using TargetPlacementHasComponent = TargetEntityHasComponent<PlacementEntity>;
using TargetObjectiveHasComponent = TargetEntityHasComponent<ObjectiveEntity>;

// Holds when the local player's primary wallet item of `Currency` holds at least `Amount`.
class HasCurrency : public ContextsCondition {
public:
    const InventoryScriptableEntity* Currency = nullptr;
    double Amount = 0;
    void ReadParameters(graph::Parameters& params) override;

protected:
    bool OnCheck() override;
};

// Writes the first objective of a player not yet complete (of `ObjectiveData` when set), or
// empty; ends at once.
class GetObjective : public ContextsAction {
public:
    const ObjectiveScriptableEntity* ObjectiveData = nullptr;
    graph::Out<ObjectiveEntity*> OutObjective;
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
};

// Creates an objective of `Objective` for the local player; ends at once.
class AddObjective : public ContextsAction {
public:
    const ObjectiveScriptableEntity* Objective = nullptr;
    bool HasCustomLevel = false;
    int CustomLevel = 0;
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
};

// Appends `Objective` to the local player's queue of custom objectives; ends at once.
class AddObjectiveToQueue : public ContextsAction {
public:
    const ObjectiveScriptableEntity* Objective = nullptr;
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
};

// Ends once the placement makes nothing (or is gone), or has made its item.
class WaitForMakeItem : public TutorialActionBase {
public:
    graph::Bindable<PlacementEntity*> Target;
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override { OnUpdate(); }
    void OnUpdate() override;
};

// Spawns a guest of `Asset` that stands still at `Point`: one frame after its entity is made
// (its scene object then exists) the object is moved there and its own graph stopped.
class SpawnGuest : public ContextsAction {
public:
    const UnitScriptableEntity* Asset = nullptr;
    graph::Bindable<TransformValue> Point;
    graph::Out<UnitEntity*> OutEntity;
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
    void OnUpdate() override;

private:
    UnitEntity* _spawned = nullptr;
    int _frames = 0;
};

// Keeps the unit's graph from rolling its chances ("LockChance"), optionally with new energy.
class LockUnitChance : public TutorialActionBase {
public:
    graph::Bindable<UnitEntity*> TargetUnit;
    bool ReplaceEnergy = false;
    float NewEnergyValue = 0;
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
};

// Moves the camera rig over the target's scene object (keeping its height) in `Duration`
// seconds of unscaled time; ends when that time has passed.
template <class TEntity>
class MoveCameraToTarget : public ContextsAction {
public:
    graph::Bindable<TEntity*> Target;
    graph::BindableFloat Duration;
    using ConstructDeps = di::Deps<Contexts, tween::TweenManager>;
    void Construct(Contexts& contexts, tween::TweenManager& tweens);
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
    void OnUpdate() override;

private:
    tween::TweenManager* _tweens = nullptr;
};
using MoveCameraToPlacement = MoveCameraToTarget<PlacementEntity>;
using MoveCameraToPointEntity = MoveCameraToTarget<GameEntity>;
using MoveCameraToUnit = MoveCameraToTarget<UnitEntity>;

// Keeps the camera rig over the unit until its state is left.
class LookAtTargetUnit : public ContextsAction {
public:
    graph::Bindable<UnitEntity*> Target;
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override { OnUpdate(); }
    void OnUpdate() override;
};

// Waits for the first active element linked to `Entity` in `Parent` or below (of those named
// `SearchName`, when it is set: one entity can have elements of several lists under the same
// parent), and writes its transform.
template <class TEntity>
class FindEntityLinkedElementAction : public TutorialActionBase {
public:
    graph::Bindable<TEntity*> Entity;
    graph::Bindable<RectValue> Parent;
    std::string SearchName;
    graph::Out<RectValue> Out;
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override { OnUpdate(); }
    void OnUpdate() override;
};
using FindLinkedElementByGameEntity = FindEntityLinkedElementAction<GameEntity>;
using FindLinkedElementByPlacement = FindEntityLinkedElementAction<PlacementEntity>;
using FindLinkedElementByUnit = FindEntityLinkedElementAction<UnitEntity>;
using FindLinkedElementByObjective = FindEntityLinkedElementAction<ObjectiveEntity>;
using FindLinkedElementByItem = FindEntityLinkedElementAction<InventoryEntity>;

}  // namespace Tutorial

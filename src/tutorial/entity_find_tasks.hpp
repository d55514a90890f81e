#pragma once

#include "gen/forward.hpp"
#include "platform/di/deps.hpp"
#include "platform/graph/bindable.hpp"
#include "tutorial/tutorial_task_bases.hpp"

class Contexts;
class PlacementPoint;

namespace Tutorial {

// The base of the tasks that read the contexts.
class ContextsAction : public TutorialActionBase {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { _contexts = &contexts; }

protected:
    Contexts* _contexts = nullptr;
};

class ContextsCondition : public TutorialCondActionBase {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { _contexts = &contexts; }

protected:
    Contexts* _contexts = nullptr;
};

// Writes the local player and keeps running until its state is left.
class GetLocalPlayer : public ContextsAction {
public:
    graph::Out<PlayerEntity*> OutPlayer;
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
};

// Writes the first guest with a scene object and a view; waits until there is one, or ends
// at once with `SkipIfExists` when the output already holds one.
class GetFirstGuest : public ContextsAction {
public:
    graph::Out<UnitEntity*> OutUnit;
    bool SkipIfExists = false;
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
    void OnUpdate() override;
};

// Writes the building site of `Point` (its Game entity), or empty; ends at once.
class GetGameEntityByPoint : public ContextsAction {
public:
    const PlacementPoint* Point = nullptr;
    graph::Out<GameEntity*> OutEntity;
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
};

// Writes the placement that owns `Point`, or empty; ends at once.
class GetPlacementByPoint : public ContextsAction {
public:
    const PlacementPoint* Point = nullptr;
    graph::Out<PlacementEntity*> OutPlacement;
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
};

// Writes the unit's placement, or empty; ends at once.
class GetUnitPlacement : public ContextsAction {
public:
    graph::Bindable<UnitEntity*> Unit;
    graph::Out<PlacementEntity*> OutPlacement;
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
};

// Holds when a placement owns `Point`.
class HasPlacement : public ContextsCondition {
public:
    const PlacementPoint* Point = nullptr;
    void ReadParameters(graph::Parameters& params) override;

protected:
    bool OnCheck() override;
};

// Holds when the target has a rank of at least `Value`.
class EntityHasRank : public TutorialCondActionBase {
public:
    graph::Bindable<IRankEntity*> Target;
    int Value = 0;
    void ReadParameters(graph::Parameters& params) override;

protected:
    bool OnCheck() override;
};

// Gives the local player `Value` more objective slots; ends at once.
class AddObjectivesCapacity : public ContextsAction {
public:
    int Value = 0;
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
};

// Unlocks the building site of `Point`; ends at once.
class UnlockPoint : public ContextsAction {
public:
    const PlacementPoint* Point = nullptr;
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
};

}  // namespace Tutorial

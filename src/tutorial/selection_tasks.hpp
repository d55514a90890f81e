#pragma once

#include "gen/forward.hpp"
#include "gen/game/i_game_selected_listener.hpp"
#include "gen/placement/i_placement_selected_listener.hpp"
#include "platform/di/deps.hpp"
#include "platform/graph/bindable.hpp"
#include "tutorial/tutorial_task_bases.hpp"

class Contexts;

namespace Tutorial {

// Waits until `Target` is selected: at once when the selection already holds it, else at the
// target's first selected notice. The listener a run registers is removed when it stops.
template <class TEntity>
class WaitForSelectEntity : public TutorialActionBase {
public:
    graph::Bindable<TEntity*> Target;

    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { _contexts = &contexts; }
    void ReadParameters(graph::Parameters& params) override;

protected:
    std::optional<std::string> OnInitialise() override {
        _hasListener = false;
        return std::nullopt;
    }
    void OnExecute() override;
    void OnStop() override;
    void Selected() { EndAction(true); }

    virtual void Listen(TEntity& target) = 0;
    virtual void StopListening(TEntity& target) = 0;

private:
    Contexts* _contexts = nullptr;
    bool _hasListener = false;
    TEntity* _listened = nullptr;
};

class WaitForSelectPlacement : public WaitForSelectEntity<PlacementEntity>,
                               public IPlacementSelectedListener {
public:
    void OnSelected(PlacementEntity*) override { Selected(); }

protected:
    void Listen(PlacementEntity& target) override;
    void StopListening(PlacementEntity& target) override;
};

class WaitForSelectGameEntity : public WaitForSelectEntity<GameEntity>,
                                public IGameSelectedListener {
public:
    void OnSelected(GameEntity*) override { Selected(); }

protected:
    void Listen(GameEntity& target) override;
    void StopListening(GameEntity& target) override;
};

// Removes the interface selection when there is one; ends at once.
class CleanupSelection : public TutorialActionBase {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { _contexts = &contexts; }

protected:
    void OnExecute() override;

private:
    Contexts* _contexts = nullptr;
};

// Selects `Target` and keeps running until its state is left.
class SelectEntity : public TutorialActionBase {
public:
    graph::Bindable<ISelectedEntity*> Target;

    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { _contexts = &contexts; }
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;

private:
    Contexts* _contexts = nullptr;
};

}  // namespace Tutorial

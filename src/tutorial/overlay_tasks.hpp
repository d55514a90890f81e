#pragma once

#include <string>

#include "platform/di/deps.hpp"
#include "platform/graph/bindable.hpp"
#include "tutorial/tutorial_records.hpp"
#include "tutorial/tutorial_task_bases.hpp"
#include "tutorial/tutorial_values.hpp"

namespace engine {
class Engine;
}
namespace l10n {
class LocalisationTable;
}

namespace Tutorial {

class UITutorial;
class UITutorialLocator;

// The base of the tasks that drive the overlay.
class OverlayAction : public TutorialActionBase {
public:
    using ConstructDeps = di::Deps<UITutorialLocator>;
    void Construct(UITutorialLocator& locator) { _locator = &locator; }

protected:
    // Null when the scene has no overlay.
    UITutorial* Overlay() const;

private:
    UITutorialLocator* _locator = nullptr;
};

// Shows a dialog bubble with a localised text; ends at once, at a tap, after `Duration`
// seconds, or after both (the tap label shows once the time is up).
class ShowDialogAction : public OverlayAction {
public:
    std::string TextId;
    DialogViewType ViewType = DialogViewType::RightBottom;
    bool WaitForClick = false;
    bool CloseAfterEnd = false;
    bool WaitForEnd = false;
    float Duration = 0;
    bool EnableBackground = false;

    using ConstructDeps = di::Deps<UITutorialLocator, l10n::LocalisationTable>;
    void Construct(UITutorialLocator& locator, l10n::LocalisationTable& texts);
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;

private:
    void WaitForTap();

    l10n::LocalisationTable* _texts = nullptr;
    int _subscription = 0;
};

// The base of the overlay tasks that act on a screen rect, `Target`.
class RectTargetAction : public OverlayAction {
public:
    graph::Bindable<RectValue> Target;
    void ReadParameters(graph::Parameters& params) override;
};

class CloseDialogAction : public OverlayAction {
protected:
    void OnExecute() override;
};

class HighlightTarget : public RectTargetAction {
protected:
    void OnExecute() override;
};

class DisableHighlight : public OverlayAction {
protected:
    void OnExecute() override;
};

// A marker that does not catch taps.
class MarkTarget : public RectTargetAction {
protected:
    void OnExecute() override;
};

class UnMarkTarget : public OverlayAction {
protected:
    void OnExecute() override;
};

// Marks the target with a catching marker and ends when the player taps it (the element
// gets the tap first).
class WaitForClickTarget : public RectTargetAction {
public:
    using ConstructDeps = di::Deps<UITutorialLocator, engine::Engine>;
    void Construct(UITutorialLocator& locator, engine::Engine& engine);

protected:
    void OnExecute() override;
    void OnStop() override;

private:
    engine::Engine* _engine = nullptr;
    int _subscription = 0;
};

// The base of the tasks that act on the engine itself.
class EngineAction : public TutorialActionBase {
public:
    using ConstructDeps = di::Deps<engine::Engine>;
    void Construct(engine::Engine& engine) { _engine = &engine; }

protected:
    engine::Engine* _engine = nullptr;
};

// Pauses (time scale 0) or resumes (1) the game.
class TogglePauseGame : public EngineAction {
public:
    bool PauseState = false;
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
};

// Locks or unlocks the player's camera input.
class ToggleLockCamera : public EngineAction {
public:
    bool State = false;
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;
};

}  // namespace Tutorial

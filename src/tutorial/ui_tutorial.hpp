#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/group_update_observer.hpp"
#include "gen/forward.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "tutorial/tutorial_records.hpp"

namespace engine {
class Animator;
}
namespace tween {
class Tween;
class TweenManager;
}  // namespace tween
namespace ui {
class Image;
class RectTransform;
}  // namespace ui

class Contexts;
class PlayerEntity;

namespace Tutorial {

// A list of callbacks that tasks join and leave by the id they were given; running it runs a
// copy, so a callback may leave (or another join) while it runs.
class TutorialCallbacks {
public:
    int Subscribe(std::function<void()> callback);
    void Unsubscribe(int id);
    void Run() const;
    bool empty() const { return callbacks_.empty(); }

private:
    int next_ = 1;
    std::map<int, std::function<void()>> callbacks_;
};

// The tutorial overlay and the driver of the main tutorial. The overlay shows a dialog bubble
// in one of four places, a highlight (a still copy of a screen element over a darkened panel)
// and a marker next to an element that may catch taps for it; every fade runs on unscaled
// time, so it plays while the game is paused. The driver restarts the graph owner on its own
// object each time the local player is loaded, with "StartState" set to the state of the last
// save point passed, so the tutorial resumes there.
class UITutorial : public engine::Component {
public:
    static constexpr const char* StartStateParameter = "StartState";

    UITutorial();

    using ConstructDeps = di::Deps<Contexts, tween::TweenManager>;
    void Construct(Contexts& contexts, tween::TweenManager& tweens);

    void ShowText(const std::string& text, DialogViewType textType, bool enableBackground);
    void Close();
    void SetHandlerActiveState(bool state);
    // A tap on the dialog's catcher.
    void HandleClick();
    // A tap on the catcher laid over the marked element: the element gets it first.
    void HandleClickMarkedItem();
    void MarkTarget(ui::RectTransform* target, bool handleClick);
    void UnmarkTarget();
    void Highlight(ui::RectTransform* target);
    void DisableHighlight();

    TutorialCallbacks OnClick;
    TutorialCallbacks OnClickMarkedItem;

    ui::RectTransform* markedTarget() const { return _markedTarget.get(); }
    DialogViewType viewType() const { return _viewType; }
    const std::map<DialogViewType, TutorialDialogItem>& items() const { return _items; }

    void Fields(engine::FieldVisitor& visit) override;

    // Editor settings.
    engine::WeakRef<engine::GameObject> _root;
    engine::WeakRef<engine::GameObject> _handler;
    std::vector<TutorialDialogItem> _dialogItems;
    // Weak: at the end of the scene the animator may go before the tasks that close dialogs.
    engine::WeakRef<engine::Animator> _animator;
    engine::WeakRef<ui::Image> _markerRoot;
    engine::WeakRef<ui::RectTransform> _marker;
    engine::WeakRef<ui::RectTransform> _markerClickHandler;
    std::vector<MarkerOrientation> _orientations;
    float highlighFadeDuration = 0.3F;
    float highlighFadeValue = 0.7F;
    engine::WeakRef<ui::RectTransform> highlighPanel;
    engine::WeakRef<ui::RectTransform> highlighView;
    engine::WeakRef<ui::Image> _highlighBackground;
    engine::WeakRef<ui::Image> _background;
    float _backgroundFade = 0.6F;
    float _backgroundFadeDuration = 0.3F;

protected:
    void OnDestroy() override;

private:
    void OnLoaded(PlayerEntity* player);
    void FadeBackground(float alpha);

    Contexts* _contexts = nullptr;
    tween::TweenManager* _tweens = nullptr;
    std::unique_ptr<Common::GroupUpdateObserver<PlayerEntity>> _observer;
    engine::WeakRef<ui::RectTransform> _markedTarget;
    std::shared_ptr<tween::Tween> _backgroundTweener;
    engine::WeakRef<engine::GameObject> _highlighedObject;
    std::map<DialogViewType, TutorialDialogItem> _items;
    DialogViewType _viewType = DialogViewType::RightBottom;
};

}  // namespace Tutorial

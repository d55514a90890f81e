/*
 * Carries out the overlay's calls on weakly held scene objects, each looked up and null-checked
 * right before use, so a piece that is missing or destroyed is skipped and the rest still runs.
 * Construct comes first: it builds the bubble table, takes the tween manager and subscribes to the
 * load that restarts the graph. Taps come back as messages, and HandleClick and
 * HandleClickMarkedItem run the callback lists for them. ShowText records the view type that
 * SetHandlerActiveState reads later, and MarkTarget records the element that HandleClickMarkedItem
 * passes the tap to.
 */
#include "tutorial/ui_tutorial.hpp"

#include <glm/gtc/quaternion.hpp>

#include "frame/group_observer_extensions.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"
#include "platform/engine/transform.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/event_handlers.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/execute_events.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_tweens.hpp"
#include "tutorial/marker_orientation_rule.hpp"
#include "tutorial/tutorial_graph_owner.hpp"

namespace Tutorial {

namespace {

// NameOf indexes this by the numeric value of DialogViewType without a range check, so the order
// here has to follow the enum and a new value needs an entry. The same strings are the animator's
// bool parameters.
constexpr const char* kViewTypeNames[] = {"RightBottom", "LeftBottom", "TopRight", "TopLeft"};

const char* NameOf(DialogViewType type) {
    return kViewTypeNames[static_cast<int>(type)];
}

// The first component in `object` or its active descendants that takes pointer clicks.
ui::IPointerClickHandler* FirstClickHandler(engine::GameObject& object) {
    // The body returns at once, so the loop runs at most one time; an empty result falls through
    // to nullptr.
    for (auto* handler : object.GetComponentsInChildren<ui::IPointerClickHandler>(false)) {
        return handler;
    }
    return nullptr;
}

// Takes over position and size only; the rotation and scale of `rect` stay as they were. Axis 0 is
// the width and axis 1 the height.
void PlaceOver(ui::RectTransform& rect, const ui::RectTransform& target) {
    rect.gameObject().transform().SetPosition(target.gameObject().transform().position());
    const glm::vec2 size = target.size();
    rect.SetSizeWithCurrentAnchors(0, size.x);
    rect.SetSizeWithCurrentAnchors(1, size.y);
}

}  // namespace

int TutorialCallbacks::Subscribe(std::function<void()> callback) {
    // Ids count up from 1 and are not handed out again: after 1, 2 and 3 have joined and 2 has
    // left, the next gets 4. An id kept too long therefore cannot remove another task's callback.
    // The map is ordered by id, so callbacks run in the order they joined.
    const int id = next_++;
    callbacks_.emplace(id, std::move(callback));
    return id;
}

void TutorialCallbacks::Unsubscribe(int id) {
    // Erasing an id that is not there does nothing, so leaving twice does no harm.
    callbacks_.erase(id);
}

void TutorialCallbacks::Run() const {
    // Erasing from the map during the loop could invalidate its iterator, hence the copy. It also
    // means that a callback removed by an earlier one is still called in this run, and one that
    // joins waits for the next run.
    const auto callbacks = callbacks_;
    for (const auto& [id, callback] : callbacks) {
        callback();
    }
}

UITutorial::UITutorial() {
    AddMessageHandler("HandleClick", [this] { HandleClick(); });
    AddMessageHandler("HandleClickMarkedItem", [this] { HandleClickMarkedItem(); });
}

void UITutorial::Construct(Contexts& contexts, tween::TweenManager& tweens) {
    _contexts = &contexts;
    _tweens = &tweens;
    // Cleared so that another Construct rebuilds the table from the settings. If two items share a
    // ViewType, emplace keeps the first and ignores the later one.
    _items.clear();
    for (const TutorialDialogItem& item : _dialogItems) {
        _items.emplace(item.ViewType, item);
    }
    if (auto* owner = TutorialGraphOwner(gameObject())) {
        // The editor's graph waits for the load, which tells it where to resume; it never
        // starts on its own, not even once an overlay switched off here is switched on.
        owner->DeferStart();
    }
    // An overlay switched off in the scene runs no tutorial until the next start.
    if (!gameObject().activeInHierarchy()) {
        // The items and the tween manager are already set at this point, so ShowText and the other
        // calls still work; only the load subscription is left out.
        return;
    }
    _observer = Common::GroupObserverExtensions::CreateUpdateObserver(
        contexts.player(), PlayerMatcher::AllOf({PlayerMatcher::Local(), PlayerMatcher::Loaded()}));
    _observer->Subscribe([this](PlayerEntity* player) { OnLoaded(player); }, lifetime());
}

void UITutorial::OnDestroy() {
    _observer.reset();
}

void UITutorial::OnLoaded(PlayerEntity* player) {
    auto* owner = gameObject().GetComponent<graph::FSMOwner>();
    if (owner == nullptr || !player->isEnabled()) {
        return;
    }
    // Written before Restart so that the graph finds it when it begins again. It is set on every
    // load, also for a player without a save point, so a state left by an earlier load does not
    // linger.
    owner->SetVariable<std::string>(
        StartStateParameter, player->hasSafePointState() ? player->safePointState()->FSMState : "");
    // The graph starts over from its beginning; had it paused the game, a resumed path that
    // skips the unpause would leave the game frozen.
    engine().time().SetTimeScale(1);
    owner->Restart();
}

void UITutorial::ShowText(const std::string& text, DialogViewType textType, bool enableBackground) {
    if (engine::GameObject* root = _root.get(); root != nullptr && !root->activeSelf()) {
        root->SetActive(true);
    }
    if (auto it = _items.find(textType); it != _items.end()) {
        if (ui::Text* label = it->second.Text.get()) {
            label->text = text;
        }
    }
    // SetHandlerActiveState picks its click label by this value, so the label of the previous
    // bubble has to be switched off before the type changes.
    _viewType = textType;
    if (engine::Animator* animator = _animator.get()) {
        // All the bools are cleared before one is set, so that at most one place is on: going from
        // TopLeft to LeftBottom must not leave both true.
        for (const char* name : kViewTypeNames) {
            animator->SetBool(name, false);
        }
        animator->SetBool(NameOf(textType), true);
    }
    FadeBackground(enableBackground ? _backgroundFade : 0.0F);
}

// Leaves _root active and _viewType unchanged; the latter lets SetHandlerActiveState(false) find
// the click label of the bubble that was shown last.
void UITutorial::Close() {
    if (engine::Animator* animator = _animator.get()) {
        for (const char* name : kViewTypeNames) {
            animator->SetBool(name, false);
        }
    }
    SetHandlerActiveState(false);
    FadeBackground(0.0F);
}

void UITutorial::FadeBackground(float alpha) {
    // A running fade is stopped before a new one starts, since two tweens would otherwise write
    // the same alpha. This happens even when there is no background to fade.
    if (_backgroundTweener != nullptr) {
        _backgroundTweener->Pause();
        _backgroundTweener.reset();
    }
    ui::Image* background = _background.get();
    if (background == nullptr || _tweens == nullptr) {
        return;
    }
    auto fade = ui::Fade(*_tweens, *background, alpha, _backgroundFadeDuration);
    fade->SetTimeMode(tween::TimeMode::Unscaled);
    // Held weakly because the tween owns this callback: a shared pointer in it would keep the
    // tween alive through itself. The comparison lets a tween clear the field only while it is
    // still the current one, not after a newer fade has taken its place.
    std::weak_ptr<tween::Tween> made = fade;
    fade->OnComplete([this, made] {
        if (_backgroundTweener == made.lock()) {
            _backgroundTweener.reset();
        }
    });
    _backgroundTweener = fade;
}

void UITutorial::SetHandlerActiveState(bool state) {
    if (engine::GameObject* handler = _handler.get()) {
        handler->SetActive(state);
    }
    if (auto it = _items.find(_viewType); it != _items.end()) {
        if (engine::GameObject* label = it->second.ClickLabel.get()) {
            label->SetActive(state);
        }
    }
}

void UITutorial::HandleClick() {
    OnClick.Run();
}

void UITutorial::HandleClickMarkedItem() {
    if (ui::RectTransform* target = _markedTarget.get()) {
        if (ui::IPointerClickHandler* handler = FirstClickHandler(target->gameObject())) {
            ui::PointerEventData data;
            // The element is told of a tap at its own centre, wherever on the catcher the finger
            // was.
            data.position = target->screenRect().center();
            handler->OnPointerClick(data);
        }
    }
    // Runs after the element has handled its click, and also when the element is gone or takes no
    // clicks, so tasks waiting for the tap still go on.
    OnClickMarkedItem.Run();
}

// A null target still shows the marker root but leaves the marker where it was, and no element is
// remembered for taps.
void UITutorial::MarkTarget(ui::RectTransform* target, bool handleClick) {
    _markedTarget = engine::WeakRef<ui::RectTransform>(target);
    if (ui::Image* markerRoot = _markerRoot.get()) {
        markerRoot->gameObject().SetActive(true);
        markerRoot->raycastTarget = handleClick;
    }
    ui::RectTransform* marker = _marker.get();
    if (marker != nullptr && target != nullptr) {
        marker->gameObject().transform().SetPosition(target->gameObject().transform().position());
        MarkerOrientationType type = MarkerOrientationType::Default;
        if (ui::RectTransform* parent = marker->parentRectTransform()) {
            const glm::vec2 local = parent->InverseTransformPoint(
                glm::vec2(target->gameObject().transform().position()));
            // The parent's local space has its pivot at the origin; the rule measures from
            // its centre.
            const ui::Rect area = parent->rect();
            // For example, a parent of 800 by 600 with its pivot at the lower left has its centre
            // at (400, 300), so a target at local (700, 500) is passed as (300, 200).
            type = MarkerOrientationFor(marker->size(), local - area.center(), area.size());
        }
        // Set on every call, with the default type when the marker has no parent, so the angle of
        // an earlier target does not stay.
        marker->SetZAngle(MarkerRotationFor(_orientations, type));
    }
    if (ui::RectTransform* catcher = _markerClickHandler.get()) {
        // Switched both ways, so marking an element without taps also turns off a catcher left on
        // by the previous mark.
        catcher->gameObject().SetActive(handleClick);
        if (handleClick && target != nullptr) {
            PlaceOver(*catcher, *target);
        }
    }
}

void UITutorial::UnmarkTarget() {
    _markedTarget = {};
    if (ui::Image* markerRoot = _markerRoot.get()) {
        markerRoot->gameObject().SetActive(false);
    }
}

// At most one copy exists: the previous one goes before anything else is checked. A null target
// only removes that copy; DisableHighlight also hides the view and fades the background out.
void UITutorial::Highlight(ui::RectTransform* target) {
    if (engine::GameObject* previous = _highlighedObject.get()) {
        engine::Destroy(*previous);
        _highlighedObject = {};
    }
    ui::RectTransform* panel = highlighPanel.get();
    if (target == nullptr || panel == nullptr) {
        return;
    }
    const glm::vec3 at = target->gameObject().transform().position();
    engine::GameObject& copy =
        engine().Instantiate(target->gameObject(), &panel->gameObject().transform());
    // The copy hangs under the panel, a different parent, so the target's position is set on it
    // explicitly. It does not follow the target afterwards.
    copy.transform().SetPosition(at);
    _highlighedObject = engine::WeakRef<engine::GameObject>(&copy);
    if (ui::Image* background = _highlighBackground.get(); background != nullptr && _tweens) {
        background->raycastTarget = true;
        ui::Fade(*_tweens, *background, highlighFadeValue, highlighFadeDuration)
            ->SetTimeMode(tween::TimeMode::Unscaled);
    }
    if (ui::RectTransform* view = highlighView.get()) {
        view->gameObject().SetActive(true);
        if (auto* copyRect = copy.GetComponent<ui::RectTransform>()) {
            PlaceOver(*view, *copyRect);
        }
    }
}

void UITutorial::DisableHighlight() {
    if (engine::GameObject* copy = _highlighedObject.get()) {
        engine::Destroy(*copy);
    }
    _highlighedObject = {};
    if (ui::RectTransform* view = highlighView.get()) {
        view->gameObject().SetActive(false);
    }
    if (ui::Image* background = _highlighBackground.get(); background != nullptr && _tweens) {
        // Taps pass through again at once, without waiting for the fade to finish.
        background->raycastTarget = false;
        ui::Fade(*_tweens, *background, 0.0F, highlighFadeDuration)
            ->SetTimeMode(tween::TimeMode::Unscaled);
    }
}

// Only settings are visited. Run-time state is left out, and _items is rebuilt from _dialogItems
// in Construct.
void UITutorial::Fields(engine::FieldVisitor& visit) {
    visit("_root", _root);
    visit("_handler", _handler);
    visit("_dialogItems", _dialogItems);
    visit("_animator", _animator);
    visit("_markerRoot", _markerRoot);
    visit("_marker", _marker);
    visit("_markerClickHandler", _markerClickHandler);
    visit("_orientations", _orientations);
    visit("highlighFadeDuration", highlighFadeDuration);
    visit("highlighFadeValue", highlighFadeValue);
    visit("highlighPanel", highlighPanel);
    visit("highlighView", highlighView);
    visit("_highlighBackground", _highlighBackground);
    visit("_background", _background);
    visit("_backgroundFade", _backgroundFade);
    visit("_backgroundFadeDuration", _backgroundFadeDuration);
}

}  // namespace Tutorial

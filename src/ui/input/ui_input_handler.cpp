/*
 * Turns pointer input into camera movement and selection, and keeps the selected entity marked and
 * retained. One pointer drags the camera's parent, the rig; two pointers or the wheel change the
 * zoom, which moves the main camera along a fixed local direction. Clicks are raycast into the
 * scene and passed to the object hit. Selection changes come back as events of the UI context's
 * Selection group, which mark the entity and move the rig to it. Construct must run before these
 * parts work together, and OnDestroy undoes its subscriptions.
 */
#include "ui/input/ui_input_handler.hpp"

#include <algorithm>

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/shared/i_game_object_entity.hpp"
#include "gen/shared/i_selected_entity.hpp"
#include "gen/ui.hpp"
#include "platform/ecs/entity.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/execute_events.hpp"
#include "platform/ui/physics_raycaster.hpp"
#include "platform/ui/pointer_event_data.hpp"
#include "ui/selection/pan_offset.hpp"
#include "ui/selection/selection_access.hpp"

namespace UI {

UIInputHandler::UIInputHandler() {
    AddMessageHandler("Lock", [this] { Lock(); });
    AddMessageHandler("Unlock", [this] { Unlock(); });
    AddMessageHandler("ClearSelection", [this] { ClearSelection(); });
}

void UIInputHandler::Construct(Contexts& contexts, tween::TweenManager& tweens) {
    _contexts = &contexts;
    _tweens = &tweens;
    if (engine::Camera* camera = engine::Camera::main(engine())) {
        // The camera's starting offset from its parent gives the zoom axis: (0, 3, 4) becomes (0,
        // 0.6, 0.8). An offset near zero has no direction and cannot be normalized, so the axis is
        // zero then.
        const glm::vec3 local = camera->transform().localPosition();
        _defaultDir = glm::length(local) > 1e-5f ? glm::normalize(local) : glm::vec3(0);
    }
    // A zero delta adds no zoom but still places the camera at the distance the current zoom
    // amount stands for. It needs _defaultDir, so it follows the block above.
    ProcessScroll(0);

    // Drops earlier subscriptions first, so a repeated Construct does not handle each selection
    // event twice.
    for (ecs::Subscription& subscription : _subscriptions) {
        subscription.Unsubscribe();
    }
    _subscriptions.clear();
    auto& group = contexts.uI().GetGroup(UIMatcher::Selection());
    _subscriptions.push_back(group.OnEntityAdded.Subscribe(
        [this](ecs::Group<UIEntity>&, UIEntity* entity, int, ecs::IComponent*) {
            OnSelectionAdded(entity->selection()->Entity);
        }));
    _subscriptions.push_back(group.OnEntityUpdated.Subscribe(
        [this](ecs::Group<UIEntity>&, UIEntity*, int, ecs::IComponent* previous,
               ecs::IComponent* current) {
            OnSelectionUpdated(static_cast<UI::Components::SelectionComponent*>(previous)->Entity,
                               static_cast<UI::Components::SelectionComponent*>(current)->Entity);
        }));
    _subscriptions.push_back(group.OnEntityRemoved.Subscribe(
        [this](ecs::Group<UIEntity>&, UIEntity*, int, ecs::IComponent* removed) {
            OnSelectionRemoved(static_cast<UI::Components::SelectionComponent*>(removed)->Entity);
        }));
}

// The callbacks capture this object, so they must be removed before it goes. Hold(nullptr) then
// gives back the last retained entity.
void UIInputHandler::OnDestroy() {
    for (ecs::Subscription& subscription : _subscriptions) {
        subscription.Unsubscribe();
    }
    _subscriptions.clear();
    Hold(nullptr);
}

// Pairs each Retain with one Release under this handler as owner. The same entity returns early, a
// new one is retained before the old one is released, and null only releases.
void UIInputHandler::Hold(ISelectedEntity* selected) {
    ecs::Entity* entity = AsEntity(selected);
    if (entity == _held) {
        return;
    }
    if (entity != nullptr) {
        entity->Retain(this);
    }
    if (_held != nullptr) {
        _held->Release(this);
    }
    _held = entity;
}

void UIInputHandler::OnSelectionAdded(ISelectedEntity* selected) {
    // An entity that is not standing releases the previous hold and is neither marked nor
    // followed.
    Hold(IsStanding(selected) ? selected : nullptr);
    if (IsStanding(selected)) {
        selected->isSelected(true);
        Follow(selected);
    }
}

void UIInputHandler::OnSelectionUpdated(ISelectedEntity* previous, ISelectedEntity* selected) {
    // Selecting the same entity again skips this, so its mark does not drop out and come back; the
    // camera still follows it anew.
    if (previous != selected && IsStanding(previous)) {
        previous->isSelected(false);
    }
    OnSelectionAdded(selected);
}

void UIInputHandler::OnSelectionRemoved(ISelectedEntity* previous) {
    // The mark is cleared while the entity is still held; the release comes after.
    if (IsStanding(previous)) {
        previous->isSelected(false);
    }
    Hold(nullptr);
}

// Moves the rig over the object but keeps the rig's own height: a rig at (0, 10, 0) and an object
// at (5, 1, 7) give the target (5, 10, 7). Entities without a scene object are left alone.
void UIInputHandler::Follow(ISelectedEntity* selected) {
    auto* withObject = dynamic_cast<IGameObjectEntity*>(selected);
    engine::Transform* rig = Rig();
    if (withObject == nullptr || !withObject->hasGameObject() || rig == nullptr) {
        return;
    }
    const engine::GameObject* object = withObject->gameObject()->Target;
    if (object == nullptr) {
        return;
    }
    const glm::vec3 at = object->transform().position();
    // Two tweens on one rig would pull it towards different points, so the earlier one is ended
    // first.
    if (_followTween != nullptr) {
        _followTween->Kill();
    }
    _followTween = tween::Move(*_tweens, *rig, {at.x, rig->position().y, at.z}, 0.2f);
}

engine::Camera* UIInputHandler::StrategyCamera() const {
    if (_contexts == nullptr || !_contexts->game().hasStrategyCamera()) {
        return nullptr;
    }
    return _contexts->game().strategyCamera()->Value;
}

// Following and dragging move this parent, while zoom changes only the local position of the main
// camera.
engine::Transform* UIInputHandler::Rig() const {
    engine::Camera* camera = StrategyCamera();
    return camera != nullptr ? camera->transform().parent() : nullptr;
}

void UIInputHandler::ClearSelection() {
    if (_contexts != nullptr) {
        // The qualifier picks the free function; the bare name would find this method and recurse.
        UI::ClearSelection(*_contexts);
    }
}

void UIInputHandler::ProcessScroll(float delta) {
    // A positive delta lowers the zoom amount, which stays within 0 and 1. From 0.5, a sensitivity
    // of 0.1 and a delta of 2 give 0.3; with distances from 10 to 30 the camera then stands at 16.
    _zoomAmount = std::clamp(_zoomAmount - _sencevityScroll * delta, 0.0f, 1.0f);
    if (engine::Camera* camera = engine::Camera::main(engine())) {
        camera->transform().SetLocalPosition(
            _defaultDir * (_scrollDistMin + (_scrollDistMax - _scrollDistMin) * _zoomAmount));
    }
}

// Scrolling starts at once but stops only after _disableScrollTimeout. Until then OnDrag ignores
// the finger left on the screen, so the end of a pinch does not pan the camera.
void UIInputHandler::IsScroll(bool value) {
    if (value == _isScroll) {
        return;
    }
    if (value) {
        if (_disableScrollSequence != nullptr) {
            _disableScrollSequence->Kill();
            _disableScrollSequence = nullptr;
        }
        _isScroll = true;
        return;
    }
    // A stop already under way keeps its first deadline; further calls do not extend it.
    if (_disableScrollSequence != nullptr) {
        return;
    }
    _disableScrollSequence = _tweens->CreateSequence();
    _disableScrollSequence->AppendInterval(_disableScrollTimeout);
    _disableScrollSequence->SetTarget(*this);
    _disableScrollSequence->OnComplete([this] {
        // Cleared so that the next stop is not mistaken for one still under way.
        _disableScrollSequence = nullptr;
        _isScroll = false;
    });
}

void UIInputHandler::Update() {
    // A selection whose entity went (a load rebuilt the contexts) is no selection.
    if (_contexts != nullptr) {
        ISelectedEntity* selected = CurrentSelection(*_contexts);
        if (selected != nullptr && !IsStanding(selected)) {
            // The removal comes back through OnSelectionRemoved, which also releases the held
            // entity.
            _contexts->uI().RemoveSelection();
        }
    }
    if (_isLocked || !_isScroll) {
        return;
    }
    const float magnitude = glm::distance(_touchPos1, _touchPos2);
    // Fingers moving apart give a positive delta. From 100 to 150 in a frame of 0.02 the delta is
    // 1.
    ProcessScroll((magnitude - _lastMagnitude) * engine().time().deltaTime());
    _lastMagnitude = magnitude;
}

void UIInputHandler::OnPointerDown(ui::PointerEventData& data) {
    if (_touches <= 0) {
        _touch1 = data.pointerId;
        _touchPos1 = data.position;
        _touches = 1;
    } else {
        _touch2 = data.pointerId;
        _touchPos2 = data.position;
        // Starts from the present finger distance, so the first Update of a pinch does not see the
        // whole distance as movement.
        _lastMagnitude = glm::distance(_touchPos1, _touchPos2);
        ++_touches;
    }
    IsScroll(_touches > 1);
}

void UIInputHandler::OnPointerMove(ui::PointerEventData& data) {
    if (!_isScroll) {
        return;
    }
    if (data.pointerId == _touch1) {
        _touchPos1 = data.position;
    } else {
        _touchPos2 = data.position;
    }
}

void UIInputHandler::OnPointerUp(ui::PointerEventData& /*data*/) {
    // An extra release cannot take the count below zero.
    _touches = std::max(0, _touches - 1);
    IsScroll(_touches > 1);
}

void UIInputHandler::OnBeginDrag(ui::PointerEventData& /*data*/) {
    _hasDragStarted = true;
}

void UIInputHandler::OnEndDrag(ui::PointerEventData& /*data*/) {
    _hasDragStarted = false;
}

void UIInputHandler::OnDrag(ui::PointerEventData& data) {
    engine::Camera* camera = StrategyCamera();
    engine::Transform* rig = Rig();
    if (_isLocked || _isScroll || camera == nullptr || rig == nullptr) {
        return;
    }
    // Panning speeds up with the zoom amount: with _sencevity 2, limits 1 and 3 and a zoom of 0.5,
    // the speed is 2 * (1 + 2 * 0.5) = 4.
    const float speed = _sencevity * (_sencevityDistMin + (_sencevityDistMax - _sencevityDistMin) *
                                                              std::clamp(_zoomAmount, 0.0f, 1.0f));
    rig->SetPosition(rig->position() +
                     PanOffset(camera->transform().rotation(), data.delta, speed));
}

void UIInputHandler::OnScroll(ui::PointerEventData& data) {
    // Wheel steps are used as they come, whereas the pinch delta is scaled by frame time.
    ProcessScroll(data.scrollDelta.y);
}

void UIInputHandler::OnPointerClick(ui::PointerEventData& data) {
    // Clicks during a drag or with several touches are ignored, so the selection stays as it was.
    if (_hasDragStarted || _touches > 1) {
        return;
    }
    std::vector<ui::RaycastResult> hits;
    if (ui::PhysicsRaycaster* raycaster = _raycaster.get()) {
        raycaster->Raycast(data, hits);
    }
    // Without a raycaster the list is empty too, so both cases clear the selection.
    if (hits.empty()) {
        ClearSelection();
        return;
    }
    OrderTapHits(hits);
    const ui::RaycastResult& hit = hits.front();
    if (hit.isValid()) {
        ui::ExecuteEvents::ExecuteHierarchy<ui::IPointerClickHandler>(
            hit.gameObject,
            [&](ui::IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
}

// Puts hits on InteractLayer first, then sorts by distance. An interact hit at 9 comes before
// others at 3 and 5, and equal hits keep the raycaster's order.
void UIInputHandler::OrderTapHits(std::vector<ui::RaycastResult>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const ui::RaycastResult& a, const ui::RaycastResult& b) {
                         const bool aInteract = a.layer() == InteractLayer;
                         const bool bInteract = b.layer() == InteractLayer;
                         if (aInteract != bInteract) {
                             return aInteract;
                         }
                         return a.distance < b.distance;
                     });
}

void UIInputHandler::Fields(engine::FieldVisitor& visit) {
    visit("_sencevity", _sencevity);
    visit("_sencevityDistMin", _sencevityDistMin);
    visit("_sencevityDistMax", _sencevityDistMax);
    visit("_scrollDistMin", _scrollDistMin);
    visit("_scrollDistMax", _scrollDistMax);
    visit("_sencevityScroll", _sencevityScroll);
    visit("_disableScrollTimeout", _disableScrollTimeout);
    visit("_raycaster", _raycaster);
}

}  // namespace UI

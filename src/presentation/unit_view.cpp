/*
 * Binds a unit entity to its model: Setup finds the animator and renderers and subscribes to the
 * unit, the listener callbacks change animation and outlines, and Update feeds the animator each
 * frame. The same class serves the tavern view and the battle view, and IsBattleView decides which
 * behaviour applies. Held items hang on sockets, which Start creates on known bones when none are
 * assigned. The unit can be destroyed before the view, so code that reads it later checks
 * isEnabled first.
 */
#include "presentation/unit_view.hpp"

#include <cmath>
#include <map>
#include <stdexcept>

#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/outline.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/rotation.hpp"
#include "platform/engine/scene.hpp"
#include "platform/rtti/cached_cast.hpp"
#include "presentation/outline_switch.hpp"
#include "presentation/scene_injection.hpp"

namespace {

// One name for each body size. They are compared character by character with the bones of the
// model, so the uneven spacing and capitals have to stay as they are.
const std::vector<std::string_view> kHandsBones = {"Small Char weapon", "Middle Char gun",
                                                   "Big char Gun"};
const std::vector<std::string_view> kHeadBones = {"Small Char Head", "Middle Char Head",
                                                  "Big charHead"};
const std::vector<std::string_view> kHandRBones = {"Small Char RPalm", "Middle Char RPalm",
                                                   "Big charRPalm"};

}  // namespace

UnitView::UnitView() {
    AddMessageHandler("OnPlayAction", [this] { OnPlayAction(); });
}

// Always gives a usable transform: without a head point, callers get the view's own.
engine::Transform& UnitView::HeadSnapPoint() const {
    return _headPoint != nullptr ? *_headPoint : transform();
}

// Any socket other than the two named ones falls back to the hands. The result is nullptr when
// that socket was neither assigned nor created.
engine::Transform* UnitView::GetPointBySocket(UnitViewSocket socket) const {
    switch (socket) {
        case UnitViewSocket::HandR:
            return _handRPoint;
        case UnitViewSocket::Head:
            return _headPoint;
        default:
            return _handsSocket;
    }
}

bool UnitView::IsBattleView() const {
    if (_unit == nullptr || !_unit->isEnabled() || !_unit->hasBattleView()) {
        return false;
    }
    const UnitView* battleView = _unit->battleView()->Target;
    // Game objects are compared, not view pointers, so the answer is about the model this
    // component sits on.
    return battleView != nullptr && &battleView->gameObject() == &gameObject();
}

void UnitView::Setup(ecs::Entity& entity) {
    auto* unit = rtti::CachedCast<UnitEntity>(&entity);
    if (unit == nullptr) {
        throw std::invalid_argument("UnitView on " + gameObject().name() + ": " +
                                    entity.ToString() + " is not a unit");
    }
    _animator = gameObject().GetComponentInChildren<engine::Animator>();
    _renderers = gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);

    // When the view is handed to another unit, the old one must stop calling it; this has to
    // happen before _unit is overwritten, because UnregisterListeners works on _unit.
    if (_unit != nullptr && _unit != unit) {
        UnregisterListeners();
    }
    _unit = unit;
    RegisterListeners();

    // IsBattleView reads _unit, so the check comes after the assignment. The unit's BattleView
    // must already point at this object by now, or the battle setup below is skipped.
    if (!IsBattleView()) {
        return;
    }
    if (_animator != nullptr) {
        _animator->Play(BattleIdleState, 0, 0.0f);
    }
    // One copy per distinct material, so the flash of one unit leaves the others alone.
    std::map<engine::Material*, std::shared_ptr<engine::Material>> copies;
    _materials.clear();
    for (engine::SkinnedMeshRenderer* renderer : _renderers) {
        engine::Material* source = renderer->sharedMaterial();
        if (source == nullptr) {
            continue;
        }
        // If three renderers share one material and a fourth has its own, two copies are made: the
        // three keep sharing the first, and _materials holds two entries.
        auto [found, added] = copies.try_emplace(source);
        if (added) {
            found->second = source->Copy();
            _materials.push_back(found->second);
        }
        renderer->SetMaterial(0, found->second);
    }
}

void UnitView::OnMovementView(UnitEntity* /*entity*/, const glm::vec3& /*startPoint*/,
                              const glm::vec3& /*endPoint*/, float /*stopDistance*/) {
    // A battle view is left in its own states; the walking state is for the tavern model.
    if (!IsBattleView() && _animator != nullptr) {
        _animator->Play(LocomotionState);
    }
}

void UnitView::OnDied(UnitEntity* /*entity*/) {}

void UnitView::OnMood(UnitEntity* /*entity*/, const Core::Components::Unit::MoodType& /*value*/) {}

void UnitView::OnMoodRemoved(UnitEntity* /*entity*/) {}

void UnitView::OnPlacement(UnitEntity* /*entity*/, PlacementEntity* target) {
    // Moving to a selected placement keeps the outline as it is; moving to none or to an
    // unselected one removes it.
    if (target == nullptr || !target->isSelected()) {
        DisableSelectionView();
    }
}

void UnitView::OnPlacementRemoved(UnitEntity* /*entity*/) {
    DisableSelectionView();
}

void UnitView::EnableSelectionView() {
    for (engine::SkinnedMeshRenderer* renderer : _renderers) {
        View::EnsureOutline(renderer->gameObject());
    }
}

void UnitView::DisableSelectionView() {
    for (engine::SkinnedMeshRenderer* renderer : _renderers) {
        View::RemoveOutlines(renderer->gameObject());
    }
}

void UnitView::EquipItemView(const engine::Asset* item) {
    const auto* inventoryItem = dynamic_cast<const InventoryScriptableEntity*>(item);
    // A null item or an asset of another kind ends here, and whatever is held stays in the hand.
    if (inventoryItem == nullptr) {
        return;
    }
    // The old item goes before the new one is examined, so equipping an item without a view, or
    // one whose socket is missing, leaves the hands empty.
    UnEquipItemView();
    if (!inventoryItem->HasView || inventoryItem->ViewTarget == nullptr) {
        return;
    }
    engine::Transform* socket = GetPointBySocket(inventoryItem->DefaultSocket());
    if (socket == nullptr) {
        return;
    }
    _itemView = engine::WeakRef<engine::GameObject>(
        &View::InstantiateAt(*inventoryItem->ViewTarget, *socket));
}

// Can be called with nothing held, or after the item's object has gone: the weak reference then
// gives nullptr and is just reset.
void UnitView::UnEquipItemView() {
    if (engine::GameObject* item = _itemView.get()) {
        engine::Destroy(*item);
    }
    _itemView = {};
}

// Runs on the message that UnitActionAnim::Play sends before its fade, so an item from the last
// action does not carry over into the next.
void UnitView::OnPlayAction() {
    UnEquipItemView();
}

void UnitView::Fields(engine::FieldVisitor& visit) {
    visit("_handsSocket", _handsSocket);
    visit("_headPoint", _headPoint);
    visit("_handRPoint", _handRPoint);
}

void UnitView::Start() {
    auto* renderer = gameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>();
    if (renderer == nullptr) {
        return;
    }
    // Sockets assigned in the editor take precedence; a bone is searched for just where one is
    // missing.
    if (_handsSocket == nullptr) {
        _handsSocket = CreateSocket(*renderer, "HandsSocket", kHandsBones);
        if (_handsSocket != nullptr) {
            // Turned in the bone's local space, so the correction follows the hand as it moves.
            _handsSocket->SetLocalRotation(engine::AngleAxis(90, glm::vec3(1, 0, 0)));
        }
    }
    if (_headPoint == nullptr) {
        _headPoint = CreateSocket(*renderer, "HeadPoint", kHeadBones);
        if (_headPoint != nullptr) {
            // The offset is added to the world position, so the point starts one unit straight up
            // whatever the bone's own tilt; from then on it moves with the bone.
            _headPoint->SetPosition(_headPoint->position() + glm::vec3(0, 1, 0));
        }
    }
    if (_handRPoint == nullptr) {
        _handRPoint = CreateSocket(*renderer, "HandRPoint", kHandRBones);
    }
}

void UnitView::Update() {
    UpdateAnimParams();
}

void UnitView::OnDestroy() {
    if (_unit != nullptr && _unit->isEnabled()) {
        UnregisterListeners();
    }
    _unit = nullptr;
}

void UnitView::UpdateAnimParams() {
    if (_animator == nullptr) {
        return;
    }
    if (_running == nullptr) {
        _running = &engine();
    }
    engine::Engine& running = *_running;
    // The whole seconds elapsed, rounded down, without a library call on every view and frame.
    const double now = running.time().time();
    // The cast cuts toward zero, which rounds negative times up. For 3.7 it gives 3 and stays; for
    // -0.5 it gives 0, which is above the time, so it is lowered to -1.
    auto seconds = static_cast<long long>(now);
    if (static_cast<double>(seconds) > now) {
        --seconds;
    }
    // A new 0 or 1 is drawn on every frame of an even second, and the last draw is held through
    // the odd one. At 4.2 the value keeps changing; at 5.2 it is steady.
    if (seconds % 2 == 0) {
        _animator->SetInteger(_binSeed, running.random().Range(0, 2));
    }
    // Walking is read from the unit's movement start time, so removing that component, as
    // PlacementViewWorkerAttachment does, brings the speed to 0 on the next update.
    const bool walking = _unit != nullptr && _unit->isEnabled() && _unit->hasMovementStartTime();
    _animator->SetFloat(_speed, walking ? 1.0f : 0.0f);
}

void UnitView::RegisterListeners() {
    _unit->AddMoodListener(this);
    _unit->AddMoodRemovedListener(this);
    _unit->AddMovementViewListener(this);
    _unit->AddDiedListener(this);
    _unit->AddUnitPlacementListener(this);
    _unit->AddUnitPlacementRemovedListener(this);
}

// Each removal is guarded by its own check, since the listener component may already be gone from
// the unit. The pairs have to match RegisterListeners: a listener added there and forgotten here
// would go on calling this view.
void UnitView::UnregisterListeners() {
    if (!_unit->isEnabled()) {
        return;
    }
    if (_unit->hasMoodListener()) {
        _unit->RemoveMoodListener(this);
    }
    if (_unit->hasMoodRemovedListener()) {
        _unit->RemoveMoodRemovedListener(this);
    }
    if (_unit->hasMovementViewListener()) {
        _unit->RemoveMovementViewListener(this);
    }
    if (_unit->hasDiedListener()) {
        _unit->RemoveDiedListener(this);
    }
    if (_unit->hasUnitPlacementListener()) {
        _unit->RemoveUnitPlacementListener(this);
    }
    if (_unit->hasUnitPlacementRemovedListener()) {
        _unit->RemoveUnitPlacementRemovedListener(this);
    }
}

engine::Transform* UnitView::CreateSocket(const engine::SkinnedMeshRenderer& renderer,
                                          std::string_view name,
                                          const std::vector<std::string_view>& boneNames) {
    // The order of the renderer's bones decides, not that of the names: the first bone that
    // matches any name gets the socket.
    for (engine::Transform* bone : renderer.bones) {
        if (bone == nullptr) {
            continue;
        }
        const std::string boneName = bone->gameObject().name();
        for (std::string_view wanted : boneNames) {
            if (boneName == wanted) {
                // The socket is created as a child of the bone, so it follows the animation
                // without further work.
                engine::GameObject& socket =
                    bone->gameObject().scene().CreateGameObject(std::string(name), bone);
                View::ResetLocalPlacement(socket);
                return &socket.transform();
            }
        }
    }
    return nullptr;
}

/*
 * Lets the tutorial graph query and change the running game through its ECS contexts: conditions
 * on components and currency, objectives, guests, the camera rig and UI elements linked to
 * entities. Parameters are read into fields first, and the work then happens in OnExecute,
 * OnUpdate or OnCheck. Some actions finish within OnExecute, while others stay running and test
 * their goal again on each update until EndAction is called. Bound entities are read when needed
 * and checked for null, since a graph variable may still be empty.
 */
#include "tutorial/game_tasks.hpp"

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/objective.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "model/core_entity_indices.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/graph/parameters.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/rect_transform.hpp"
#include "tavern/tasks/base/unit_entity_lookup.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

namespace Tutorial {

namespace {

// Folds a null entity and an entity without a scene object into one null result, so callers need a
// single check.
engine::GameObject* SceneObjectOf(const IGameObjectEntity* entity) {
    if (entity == nullptr || !entity->hasGameObject()) {
        return nullptr;
    }
    return entity->gameObject()->Target;
}

// The camera rig: the parent of the strategy camera.
engine::Transform* CameraRig(Contexts& contexts) {
    // Both camera tasks get null from here while the context has no strategy camera, and test for
    // it before moving anything.
    if (!contexts.game().hasStrategyCamera()) {
        return nullptr;
    }
    engine::Camera* camera = contexts.game().strategyCamera()->Value;
    return camera != nullptr ? camera->gameObject().transform().parent() : nullptr;
}

// Over the target, at the rig's own height.
glm::vec3 Over(const engine::Transform& rig, const engine::GameObject& target) {
    // A rig at (0, 12, 0) and a target at (3, 1, 7) give (3, 12, 7): x and z come from the target,
    // the height from the rig.
    const glm::vec3 at = target.transform().position();
    return {at.x, rig.position().y, at.z};
}

// The general template has no body on purpose of the lookup: an entity type without a
// specialisation below fails to link instead of searching the wrong context's names.
template <class TEntity>
const std::vector<std::string>& ComponentNamesOf();
template <>
const std::vector<std::string>& ComponentNamesOf<UnitEntity>() {
    return UnitComponentsLookup::componentNames();
}
template <>
const std::vector<std::string>& ComponentNamesOf<PlacementEntity>() {
    return PlacementComponentsLookup::componentNames();
}
template <>
const std::vector<std::string>& ComponentNamesOf<ObjectiveEntity>() {
    return ObjectiveComponentsLookup::componentNames();
}

}  // namespace

template <class TEntity>
void TargetEntityHasComponent<TEntity>::ReadParameters(graph::Parameters& params) {
    params.Read("Entity", Entity);
    params.Read("ComponentName", ComponentName);
    // ComponentName has to be read before this, because the lookup turns it into the index that
    // OnCheck uses.
    Core::Tasks::RefuseUnknownComponent(
        Core::Tasks::FindComponent(ComponentNamesOf<TEntity>(), ComponentName, _component));
}

template <class TEntity>
std::string TargetEntityHasComponent<TEntity>::Summary() const {
    return Entity.variable() + " Has " + ComponentName;
}

// Resolves the name again, so a ComponentName set directly on the public field also gets its index
// in _component before the first check.
template <class TEntity>
std::optional<std::string> TargetEntityHasComponent<TEntity>::OnInitialise() {
    return Core::Tasks::FindComponent(ComponentNamesOf<TEntity>(), ComponentName, _component);
}

template <class TEntity>
bool TargetEntityHasComponent<TEntity>::OnCheck() {
    TEntity* entity = Entity.Value();
    return entity != nullptr && entity->HasComponent(_component);
}

// The template bodies live in this source file, so each entity type in use needs an explicit
// instantiation here; a new one also needs its ComponentNamesOf specialisation.
template class TargetEntityHasComponent<UnitEntity>;
template class TargetEntityHasComponent<PlacementEntity>;
template class TargetEntityHasComponent<ObjectiveEntity>;

void HasCurrency::ReadParameters(graph::Parameters& params) {
    params.ReadValue("Currency", Currency);
    params.Read("Amount", Amount);
}

bool HasCurrency::OnCheck() {
    // The local player is looked up on each check, so the condition simply does not hold while
    // there is none.
    PlayerEntity* player = _contexts->player().localEntity();
    if (player == nullptr || Currency == nullptr) {
        return false;
    }
    InventoryEntity* wallet = Core::Components::ContextExtensions::GetEntityWithPrimaryItem(
        _contexts->inventory(), *player, *Currency);
    // The bound is inclusive: with Amount 50, a wallet of 50 holds and one of 49 does not. A
    // missing wallet fails even for Amount 0.
    return wallet != nullptr && wallet->hasCurrency() &&
           wallet->currency()->Value.Value() >= Amount;
}

void GetObjective::ReadParameters(graph::Parameters& params) {
    params.ReadValue("ObjectiveData", ObjectiveData);
    params.Read("OutObjective", OutObjective);
}

void GetObjective::OnExecute() {
    ObjectiveEntity* found = nullptr;
    for (ObjectiveEntity* objective : _contexts->objective().GetEntities()) {
        if (!objective->hasPlayer() || objective->isComplete()) {
            continue;
        }
        // Without ObjectiveData this filter is skipped and the first open objective with a player
        // wins. With it, the asset must be the very same object, as pointers are compared.
        if (ObjectiveData != nullptr &&
            (!objective->hasAsset() || objective->asset()->Value != ObjectiveData)) {
            continue;
        }
        found = objective;
        break;
    }
    OutObjective.Set(found);
    EndAction(true);
}

void AddObjective::ReadParameters(graph::Parameters& params) {
    params.ReadValue("Objective", Objective);
    params.Read("HasCustomLevel", HasCustomLevel);
    params.Read("CustomLevel", CustomLevel);
}

void AddObjective::OnExecute() {
    PlayerEntity* player = _contexts->player().localEntity();
    // Checked before CreateEntity, so a failed action leaves no half-built objective in the
    // context.
    if (Objective == nullptr || player == nullptr) {
        EndAction(false);
        return;
    }
    ObjectiveEntity* objective = _contexts->objective().CreateEntity();
    objective->AddAsset(Objective);
    Objective->Setup(*objective);
    objective->AddPlayer(player);
    // The asset, its setup and the player are already on the entity when this flag goes up; keep
    // that order for code that reacts to it.
    objective->isInit(true);
    if (HasCustomLevel) {
        // Comes after Setup, so CustomLevel wins over a custom level that was set earlier.
        objective->ReplaceCustomLevel(CustomLevel);
    }
    EndAction(true);
}

void AddObjectiveToQueue::ReadParameters(graph::Parameters& params) {
    params.ReadValue("Objective", Objective);
}

void AddObjectiveToQueue::OnExecute() {
    if (PlayerEntity* player = _contexts->player().localEntity()) {
        // The present queue is copied, extended at the end and put back whole, which keeps the
        // earlier items in order. A player without a queue gets one with a single item.
        std::vector<const ObjectiveScriptableEntity*> items;
        if (player->hasCustomObjectivesQueue()) {
            items = player->customObjectivesQueue()->Items;
        }
        items.push_back(Objective);
        player->ReplaceCustomObjectivesQueue(std::move(items));
    }
    EndAction(true);
}

void WaitForMakeItem::ReadParameters(graph::Parameters& params) {
    params.Read("Target", Target);
}

void WaitForMakeItem::OnUpdate() {
    if (!isRunning()) {
        return;
    }
    PlacementEntity* target = Target.Value();
    // Only the first entry of the result counts. An empty list or a null front means nothing is
    // made yet, and the wait goes on while the placement still has its making component.
    const bool made = target != nullptr && target->hasItemMakingResult() &&
                      !target->itemMakingResult()->Items.empty() &&
                      target->itemMakingResult()->Items.front() != nullptr;
    if (target == nullptr || !target->hasItemMaking() || made) {
        EndAction(true);
    }
}

void SpawnGuest::ReadParameters(graph::Parameters& params) {
    params.ReadValue("Asset", Asset);
    params.Read("Point", Point);
    params.Read("OutEntity", OutEntity);
}

void SpawnGuest::OnExecute() {
    // Both fields are reset because the same action object can be executed again and must not
    // touch the guest of an earlier run.
    _spawned = nullptr;
    _frames = 0;
    if (Asset == nullptr) {
        EndAction(false);
        return;
    }
    UnitEntity* unit = _contexts->unit().CreateEntity();
    unit->AddAsset(Asset);
    Asset->Setup(*unit);
    OutEntity.Set(unit);
    // The action does not end here: the unit is kept for OnUpdate, which places its scene object
    // and then ends the action.
    _spawned = unit;
}

void SpawnGuest::OnUpdate() {
    // The tavern makes the guest's scene object in the frame after its entity.
    if (!isRunning() || ++_frames < 1) {
        return;
    }
    // The entity may have been destroyed since OnExecute, so it must still be enabled before its
    // scene object is asked for.
    engine::GameObject* object =
        _spawned != nullptr && _spawned->isEnabled() ? SceneObjectOf(_spawned) : nullptr;
    if (object != nullptr) {
        // An unset Point leaves the guest where it appeared, but its graph is stopped all the
        // same.
        if (engine::Transform* point = Point.Value().get()) {
            object->transform().SetPosition(point->position());
        }
        if (auto* owner = object->GetComponent<graph::FSMOwner>()) {
            owner->SetEnabled(false);
        }
    }
    EndAction(true);
}

void LockUnitChance::ReadParameters(graph::Parameters& params) {
    params.Read("TargetUnit", TargetUnit);
    params.Read("ReplaceEnergy", ReplaceEnergy);
    params.Read("NewEnergyValue", NewEnergyValue);
}

void LockUnitChance::OnExecute() {
    if (UnitEntity* unit = TargetUnit.Value()) {
        // The lock needs a scene object with a graph owner; the energy below is replaced even when
        // either is missing.
        if (engine::GameObject* object = SceneObjectOf(unit)) {
            if (auto* owner = object->GetComponent<graph::FSMOwner>()) {
                owner->SetVariable<bool>("LockChance", true);
            }
        }
        if (ReplaceEnergy) {
            // Replacing the component writes the value and the visited set together, so the old
            // set is carried over. Otherwise new energy would also wipe the placements recorded in
            // it. A unit without energy starts with an empty set.
            ecs::OrderedSet<PlacementEntity*> visited;
            if (unit->hasEnergy()) {
                visited = unit->energy()->Visited;
            }
            unit->ReplaceEnergy(NewEnergyValue, std::move(visited));
        }
    }
    EndAction(true);
}

template <class TEntity>
void MoveCameraToTarget<TEntity>::Construct(Contexts& contexts, tween::TweenManager& tweens) {
    // The base stores the contexts; this version adds the tween manager, which OnExecute needs.
    ContextsAction::Construct(contexts);
    _tweens = &tweens;
}

template <class TEntity>
void MoveCameraToTarget<TEntity>::ReadParameters(graph::Parameters& params) {
    params.Read("Target", Target);
    params.Read("Duration", Duration);
}

template <class TEntity>
void MoveCameraToTarget<TEntity>::OnExecute() {
    engine::Transform* rig = CameraRig(*_contexts);
    engine::GameObject* target = SceneObjectOf(Target.Value());
    // The target's position is taken once, so a unit that walks on is not followed. Without a rig
    // or target no tween starts, but the action still lasts for Duration.
    if (rig != nullptr && target != nullptr) {
        tween::Move(*_tweens, *rig, Over(*rig, *target), Duration.Value())
            ->SetTimeMode(tween::TimeMode::Unscaled);
    }
    // Checks the time at once, so a Duration of zero need not wait for the next update.
    OnUpdate();
}

template <class TEntity>
void MoveCameraToTarget<TEntity>::OnUpdate() {
    // The end depends on the action's own elapsed time and not on the tween reporting that it is
    // done.
    if (isRunning() && elapsedTime() >= Duration.Value()) {
        EndAction(true);
    }
}

template class MoveCameraToTarget<PlacementEntity>;
template class MoveCameraToTarget<GameEntity>;
template class MoveCameraToTarget<UnitEntity>;

void LookAtTargetUnit::ReadParameters(graph::Parameters& params) {
    params.Read("Target", Target);
}

// Never calls EndAction. The position is read anew on each update, so the rig follows a moving
// unit, and a missing rig or target only skips that update.
void LookAtTargetUnit::OnUpdate() {
    engine::Transform* rig = CameraRig(*_contexts);
    engine::GameObject* target = SceneObjectOf(Target.Value());
    if (rig != nullptr && target != nullptr) {
        rig->SetPosition(Over(*rig, *target));
    }
}

template <class TEntity>
void FindEntityLinkedElementAction<TEntity>::ReadParameters(graph::Parameters& params) {
    params.Read("Entity", Entity);
    params.Read("Parent", Parent);
    params.Read("SearchName", SearchName);
    params.Read("Out", Out);
}

template <class TEntity>
void FindEntityLinkedElementAction<TEntity>::OnUpdate() {
    ui::RectTransform* parent = Parent.Value().get();
    TEntity* entity = Entity.Value();
    // An unset parent or entity means waiting, not failing, as either variable may be filled
    // later.
    if (!isRunning() || parent == nullptr || entity == nullptr) {
        return;
    }
    for (auto* element :
         parent->gameObject().GetComponentsInChildren<UI::UIEntityLinkedElement<TEntity>>(false)) {
        // Elements are matched by entity pointer first; SearchName then narrows the choice only
        // when it is set.
        if (element->TargetEntity() == entity &&
            (SearchName.empty() || element->gameObject().name() == SearchName)) {
            Out.Set(RectValue(element->gameObject().template GetComponent<ui::RectTransform>()));
            EndAction(true);
            return;
        }
    }
}

template class FindEntityLinkedElementAction<GameEntity>;
template class FindEntityLinkedElementAction<PlacementEntity>;
template class FindEntityLinkedElementAction<UnitEntity>;
template class FindEntityLinkedElementAction<ObjectiveEntity>;
template class FindEntityLinkedElementAction<InventoryEntity>;

}  // namespace Tutorial

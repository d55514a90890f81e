/*
 * Reacts to non-enemy units that gain a GameObject and settles which UnitView each of them uses.
 * The collector gathers the units, Filter tests them again when the batch is processed, and
 * Execute hands each live object to SetupView before moving it to the spawn point. SetupView
 * either publishes the view already on the object or instantiates one of the template's variants
 * beneath it. Construct has to run first, because it stores the container that instantiating a
 * variant needs.
 */
#include "presentation/units/setup_unit_view_system.hpp"

#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "presentation/scene_injection.hpp"
#include "presentation/unit_view.hpp"
#include "presentation/units/unit_random.hpp"
#include "tavern/systems/i_entity_game_object_listener.hpp"

namespace View::Systems {

void SetupUnitViewSystem::Construct(Contexts& contexts, di::Container& container) {
    _container = &container;
    InitContext(contexts.unit());
}

void SetupUnitViewSystem::Fields(engine::FieldVisitor& visit) {
    visit("_spawnPoint", _spawnPoint);
}

std::unique_ptr<ecs::ICollector> SetupUnitViewSystem::GetTrigger(
    ecs::Context<UnitEntity>& context) {
    return context.CreateCollector(
        UnitMatcher::AllOf({UnitMatcher::GameObject()}).NoneOf({UnitMatcher::Enemy()}));
}

bool SetupUnitViewSystem::Filter(UnitEntity* entity) {
    // A collected unit may have lost its object or become an enemy by the time the batch runs, so
    // the trigger's condition is tested again.
    return entity->hasGameObject() && !entity->isEnemy();
}

void SetupUnitViewSystem::Execute(std::vector<UnitEntity*>& entities) {
    for (UnitEntity* unit : entities) {
        engine::GameObject* object = unit->gameObject()->Target;
        if (object == nullptr) {
            continue;
        }
        SetupView(*unit, *object);
        if (_spawnPoint != nullptr) {
            object->transform().SetPosition(_spawnPoint->position());
        }
    }
}

void SetupUnitViewSystem::SetupView(UnitEntity& unit, engine::GameObject& object) {
    const UnitScriptableEntity* definition = unit.hasAsset() ? unit.asset()->Value : nullptr;
    if (definition == nullptr || definition->ViewVariants().empty()) {
        // The object's own view was set up with the object.
        if (UnitView* own = object.GetComponent<UnitView>()) {
            unit.ReplaceView(own);
        }
        return;
    }
    if (!unit.hasRandom()) {
        engine().log().Error("SetupUnitViewSystem: " + unit.ToString() +
                             " has view variants but no Random to choose one");
        return;
    }
    const auto& variants = definition->ViewVariants();
    // An empty list has already returned, so the count is at least 1. The draw advances the unit's
    // generator even if the chosen entry is null.
    const std::uint32_t index = NextUnitIndex(unit, static_cast<std::uint32_t>(variants.size()));
    const engine::GameObject* variant = variants[index];
    if (variant == nullptr || _container == nullptr) {
        return;
    }
    engine::GameObject& instance = InstantiateInjected(*_container, *variant, object.transform());
    UnitView* view = instance.GetComponent<UnitView>();
    if (view == nullptr) {
        view = &instance.AddComponent<UnitView>();
    }
    // The view is published before the listeners run, so their Setup can already read it from the
    // unit. The UnitView is itself one of these listeners, including one added just above.
    unit.ReplaceView(view);
    for (auto* listener : instance.GetComponents<Core::Behaviors::IEntityGameObjectListener>()) {
        listener->Setup(unit);
    }
}

}  // namespace View::Systems

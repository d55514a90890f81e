/*
 * Builds the battle model of each unit that has an asset and a CombatIndex but no BattleView. The
 * collector gathers such units, Filter checks them again, and Setup draws a variant, instantiates
 * it and completes its components. Storing the BattleView takes the unit out of the collector's
 * group, which keeps it from being set up twice. When no usable variant is found, Setup logs a
 * warning and leaves the unit without a BattleView.
 */
#include "presentation/battle/setup_unit_battle_views_system.hpp"

#include "frame/entity_link.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/injector.hpp"
#include "presentation/battle/combat_click_handler.hpp"
#include "presentation/scene_injection.hpp"
#include "presentation/unit_view.hpp"
#include "tavern/systems/i_entity_game_object_listener.hpp"

namespace View::Systems {

SetupUnitBattleViewsSystem::SetupUnitBattleViewsSystem(Contexts& contexts, di::Container& container,
                                                       engine::Engine& engine)
    : ReactiveSystem(contexts.unit().CreateCollector(
          UnitMatcher::AllOf({UnitMatcher::Asset(), UnitMatcher::CombatIndex()})
              .NoneOf({UnitMatcher::BattleView()}))),
      _container(container),
      _engine(engine) {}

// Repeats the collector's conditions because a unit may have changed between being collected and
// being handled.
bool SetupUnitBattleViewsSystem::Filter(UnitEntity* entity) {
    // A unit on its way out (an enemy of a battle just left) is shown no more.
    return entity->hasAsset() && entity->hasCombatIndex() && !entity->hasBattleView() &&
           !entity->isDestroyed();
}

void SetupUnitBattleViewsSystem::Execute(std::vector<UnitEntity*>& entities) {
    for (UnitEntity* unit : entities) {
        Setup(*unit);
    }
}

void SetupUnitBattleViewsSystem::Setup(UnitEntity& unit) {
    const UnitScriptableEntity* definition = unit.asset()->Value;
    // Stands in for the variants of a missing definition, so that both cases end in the same empty
    // check.
    const std::vector<engine::GameObject*> none;
    const auto& variants = definition != nullptr ? definition->ViewVariants() : none;
    // A template without variants has no model to fight with: the unit still fights, unseen.
    if (variants.empty()) {
        _engine.log().Warning("SetupUnitBattleViewsSystem: cannot get a battle view for " +
                              unit.ToString() + ": its template " +
                              (definition != nullptr ? definition->id() : "(none)") +
                              " has no view variants");
        return;
    }
    // The upper bound has to be exclusive: with three variants the call is Range(0, 3), and the
    // index must be 0, 1 or 2.
    const int index = _engine.random().Range(0, static_cast<int>(variants.size()));
    const engine::GameObject* variant = variants[static_cast<std::size_t>(index)];
    // `definition` cannot be null from here on, because a null one gives an empty list and has
    // already returned.
    if (variant == nullptr) {
        _engine.log().Warning("SetupUnitBattleViewsSystem: cannot get a battle view for " +
                              unit.ToString() + ": view variant " + std::to_string(index) + " of " +
                              definition->id() + " is missing");
        return;
    }
    engine::GameObject& object = _engine.Instantiate(*variant);
    UnitView* view = object.GetComponent<UnitView>();
    // A variant that brings its own UnitView keeps it; otherwise a new one is added, as BattleView
    // needs one to point to.
    if (view == nullptr) {
        view = &object.AddComponent<UnitView>();
    }
    // The handler and the collider are added before the listeners are gathered and the object is
    // injected, so both steps see the finished set of components.
    object.AddComponent<Behaviors::CombatClickHandler>();
    auto& collider = object.AddComponent<engine::SphereCollider>();
    collider.isTrigger = true;
    collider.radius = TapRadius;

    // Stored before the listeners run, so that a listener's Setup can already reach the view
    // through the unit.
    unit.ReplaceBattleView(view);
    for (auto* listener : object.GetComponents<Core::Behaviors::IEntityGameObjectListener>()) {
        listener->Setup(unit);
    }
    Core::Link(object, unit);
    // Without a scene injector the model is still set up and linked, only not injected.
    if (engine::IInjector* injector = FindSceneInjector(_container)) {
        injector->InjectGameObject(object);
    }
}

}  // namespace View::Systems

/*
 * Connects the tutorial's classes to the names used in asset, scene and graph files, and picks the
 * injection for its components. Components and tasks take separate paths: a component needs an
 * entry in RegisterTutorialTypes and, if it takes services, in TutorialInjectionFor, while a task
 * states its services in ConstructDeps and needs only its line in RegisterTutorialTasks. The value
 * kinds that task parameters are read as are registered along with the tasks.
 */
#include "tutorial/tutorial_types.hpp"

#include "frame/inject_as.hpp"
#include "gen/contexts.hpp"
#include "gen/presets/inventory_mono_entity.hpp"
#include "gen/presets/placement_mono_entity.hpp"
#include "gen/presets/ui_mono_entity.hpp"
#include "gen/presets/unit_mono_entity.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/asset_type_registry.hpp"
#include "platform/engine/component_registry.hpp"
#include "platform/engine/engine.hpp"
#include "platform/graph/compare_text.hpp"
#include "platform/graph/container_task_registry.hpp"
#include "platform/graph/send_message.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/tween/tween_manager.hpp"
#include "services/analytics/i_event_logger.hpp"
#include "tutorial/debug/mono_entity_loader.hpp"
#include "tutorial/debug/target_placement_setup.hpp"
#include "tutorial/debug/test_behavior.hpp"
#include "tutorial/debug/ui_test_give_items.hpp"
#include "tutorial/debug/unlock_all_points.hpp"
#include "tutorial/entity_find_tasks.hpp"
#include "tutorial/find_rect_tasks.hpp"
#include "tutorial/game_tasks.hpp"
#include "tutorial/overlay_tasks.hpp"
#include "tutorial/save_point.hpp"
#include "tutorial/selection_tasks.hpp"
#include "tutorial/tutorial_activator.hpp"
#include "tutorial/tutorial_installer.hpp"
#include "tutorial/tutorial_values.hpp"
#include "tutorial/ui_tutorial.hpp"
#include "tutorial/ui_tutorial_locator.hpp"

namespace Tutorial {

void RegisterTutorialTypes(engine::AssetTypeRegistry& assets,
                           engine::ComponentRegistry& components) {
    // The strings are what the files refer to, so a class can be renamed in code as long as its
    // string stays the same.
    assets.Register<TutorialInstaller>("TutorialInstaller");
    components.Register<UITutorial>("UITutorial");
    components.Register<TutorialActivator>("TutorialActivator");
    // The debug components are registered without their namespace, so these names share one space
    // with the other components.
    components.Register<Debug::MonoEntityLoader>("MonoEntityLoader");
    components.Register<Debug::TargetPlacementSetup>("TargetPlacementSetup");
    components.Register<Debug::UITestGiveItems>("UITestGiveItems");
    components.Register<Debug::UITestRandomGetItems>("UITestRandomGetItems");
    components.Register<Debug::UnlockAllPoints>("UnlockAllPoints");
    components.Register<Debug::TestBehavior>("TestBehavior");
    components.Register<InventoryMonoEntity>("InventoryMonoEntity");
    components.Register<UnitMonoEntity>("UnitMonoEntity");
    components.Register<PlacementMonoEntity>("PlacementMonoEntity");
    components.Register<UIMonoEntity>("UIMonoEntity");
}

void RegisterTutorialTasks(graph::ContainerTaskRegistry& registry, engine::Engine& engine) {
    // The asset, rect and transform kinds keep a reference to the engine for their lookups, so the
    // engine must outlive this registry.
    RegisterTutorialValueTypes(registry.valueTypes(), engine);
    // "CompareText" stands for the whole built-in set: a registry that already has it does not get
    // the set a second time.
    if (static_cast<const graph::TaskRegistry&>(registry).Find("CompareText") == nullptr) {
        graph::RegisterBuiltinTasks(registry);
    }
    // Checked apart from the built-in set, since a registry may hold one set without the other.
    if (static_cast<const graph::TaskRegistry&>(registry).Find("SendMessage") == nullptr) {
        // A further tutorial's graph tells its activator that it is done.
        graph::RegisterEngineTasks(registry);
    }
    registry.Register<SavePoint>("SavePoint");
    registry.Register<LogStep>("LogStep");
    registry.Register<ShowDialogAction>("ShowDialogAction");
    registry.Register<CloseDialogAction>("CloseDialogAction");
    // This task, MarkTarget and WaitForClickTarget read a `Target` rect. A graph can give it as a
    // path, which is looked up when the task reads it, so the canvas need not exist when the graph
    // loads.
    registry.Register<HighlightTarget>("HighlightTarget");
    registry.Register<DisableHighlight>("DisableHighlight");
    registry.Register<MarkTarget>("MarkTarget");
    registry.Register<UnMarkTarget>("UnMarkTarget");
    registry.Register<WaitForClickTarget>("WaitForClickTarget");
    // The time scale it sets belongs to the engine and outlasts the graph, which is why
    // TutorialActivator puts it back to 1 at each load.
    registry.Register<TogglePauseGame>("TogglePauseGame");
    registry.Register<ToggleLockCamera>("ToggleLockCamera");
    registry.Register<FindItemByIndex>("FindItemByIndex");
    registry.Register<FindRectByName>("FindRectByName");
    // The shared WaitForSelectEntity template is abstract, so its two concrete tasks are
    // registered, one for each entity kind.
    registry.Register<WaitForSelectPlacement>("WaitForSelectPlacement");
    registry.Register<WaitForSelectGameEntity>("WaitForSelectGameEntity");
    registry.Register<CleanupSelection>("CleanupSelection");
    // Its target is an ISelectedEntity, and the value types convert to that from PlacementEntity
    // and GameEntity. A graph variable of another entity kind, such as UnitEntity, has no such
    // conversion registered.
    registry.Register<SelectEntity>("SelectEntity");
    registry.Register<GetLocalPlayer>("GetLocalPlayer");
    registry.Register<GetFirstGuest>("GetFirstGuest");
    registry.Register<GetGameEntityByPoint>("GetGameEntityByPoint");
    registry.Register<GetPlacementByPoint>("GetPlacementByPoint");
    registry.Register<GetUnitPlacement>("GetUnitPlacement");
    registry.Register<HasPlacement>("HasPlacement");
    registry.Register<EntityHasRank>("EntityHasRank");
    registry.Register<AddObjectivesCapacity>("AddObjectivesCapacity");
    registry.Register<UnlockPoint>("UnlockPoint");
    registry.Register<TargetUnitHasComponent>("TargetUnitHasComponent");
    registry.Register<TargetPlacementHasComponent>("TargetPlacementHasComponent");
    registry.Register<TargetObjectiveHasComponent>("TargetObjectiveHasComponent");
    registry.Register<HasCurrency>("HasCurrency");
    registry.Register<GetObjective>("GetObjective");
    registry.Register<AddObjective>("AddObjective");
    registry.Register<AddObjectiveToQueue>("AddObjectiveToQueue");
    registry.Register<WaitForMakeItem>("WaitForMakeItem");
    registry.Register<SpawnGuest>("SpawnGuest");
    registry.Register<LockUnitChance>("LockUnitChance");
    registry.Register<MoveCameraToPlacement>("MoveCameraToPlacement");
    registry.Register<MoveCameraToPointEntity>("MoveCameraToPointEntity");
    registry.Register<MoveCameraToUnit>("MoveCameraToUnit");
    registry.Register<LookAtTargetUnit>("LookAtTargetUnit");
    // Each of these tasks has a name of its own, as a graph picks a task by its string alone.
    registry.Register<FindLinkedElementByGameEntity>("FindLinkedElementByGameEntity");
    registry.Register<FindLinkedElementByPlacement>("FindLinkedElementByPlacement");
    registry.Register<FindLinkedElementByUnit>("FindLinkedElementByUnit");
    registry.Register<FindLinkedElementByObjective>("FindLinkedElementByObjective");
    registry.Register<FindLinkedElementByItem>("FindLinkedElementByItem");
}

// The component arrives as its base type, and the type list decides which class's injection it
// gets. A new component with a Construct must be added to this list as well as registered above,
// or it gets no injection from here.
Core::Injection TutorialInjectionFor(engine::Component& component) {
    return Core::InjectionFor<UITutorial, TutorialActivator, Debug::MonoEntityLoader,
                              Debug::TargetPlacementSetup, Debug::UITestGiveBase,
                              Debug::UnlockAllPoints>(component);
}

}  // namespace Tutorial

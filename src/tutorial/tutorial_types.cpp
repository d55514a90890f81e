#include "tutorial/tutorial_types.hpp"

#include "frame/inject_as.hpp"
#include "gen/contexts.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/asset_type_registry.hpp"
#include "platform/engine/component_registry.hpp"
#include "platform/engine/engine.hpp"
#include "platform/graph/compare_text.hpp"
#include "platform/graph/container_task_registry.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/tween/tween_manager.hpp"
#include "services/analytics/i_event_logger.hpp"
#include "tutorial/find_rect_tasks.hpp"
#include "tutorial/overlay_tasks.hpp"
#include "tutorial/save_point.hpp"
#include "tutorial/tutorial_activator.hpp"
#include "tutorial/tutorial_installer.hpp"
#include "tutorial/tutorial_values.hpp"
#include "tutorial/ui_tutorial.hpp"
#include "tutorial/ui_tutorial_locator.hpp"

namespace Tutorial {

void RegisterTutorialTypes(engine::AssetTypeRegistry& assets,
                           engine::ComponentRegistry& components) {
    assets.Register<TutorialInstaller>("TutorialInstaller");
    components.Register<UITutorial>("UITutorial");
    components.Register<TutorialActivator>("TutorialActivator");
}

void RegisterTutorialTasks(graph::ContainerTaskRegistry& registry, engine::Engine& engine) {
    RegisterTutorialValueTypes(registry.valueTypes(), engine);
    if (static_cast<const graph::TaskRegistry&>(registry).Find("CompareText") == nullptr) {
        graph::RegisterBuiltinTasks(registry);
    }
    registry.Register<SavePoint>("SavePoint");
    registry.Register<LogStep>("LogStep");
    registry.Register<ShowDialogAction>("ShowDialogAction");
    registry.Register<CloseDialogAction>("CloseDialogAction");
    registry.Register<HighlightTarget>("HighlightTarget");
    registry.Register<DisableHighlight>("DisableHighlight");
    registry.Register<MarkTarget>("MarkTarget");
    registry.Register<UnMarkTarget>("UnMarkTarget");
    registry.Register<WaitForClickTarget>("WaitForClickTarget");
    registry.Register<TogglePauseGame>("TogglePauseGame");
    registry.Register<ToggleLockCamera>("ToggleLockCamera");
    registry.Register<FindItemByIndex>("FindItemByIndex");
    registry.Register<FindRectByName>("FindRectByName");
}

bool InjectTutorialComponent(di::Container& container, engine::Component& component) {
    return Core::InjectAs<UITutorial>(container, component) ||
           Core::InjectAs<TutorialActivator>(container, component);
}

}  // namespace Tutorial

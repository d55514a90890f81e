/*
 * Ties the UI classes to the names they are registered under, Sprite in the asset registry and the
 * components in the component registry.
 */
#include "platform/ui/ui_types.hpp"

#include "platform/engine/asset_type_registry.hpp"
#include "platform/engine/component_registry.hpp"
#include "platform/ui/animator_bool_states.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/grid_layout_group.hpp"
#include "platform/ui/physics_raycaster.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/sprite.hpp"

namespace ui {

// A new UI component needs its own line here, and its header included above, to be registered with
// the others.
void RegisterUiTypes(engine::AssetTypeRegistry& assets, engine::ComponentRegistry& components) {
    assets.Register<Sprite>("Sprite");
    // The name is a string of its own, not derived from the class: renaming the class in code
    // leaves the registered name as it was until the string is changed too.
    components.Register<RectTransform>("RectTransform");
    components.Register<Canvas>("Canvas");
    components.Register<CanvasScaler>("CanvasScaler");
    components.Register<CanvasGroup>("CanvasGroup");
    components.Register<Image>("Image");
    components.Register<Text>("Text");
    components.Register<Button>("Button");
    components.Register<Slider>("Slider");
    components.Register<ScrollRect>("ScrollRect");
    components.Register<GridLayoutGroup>("GridLayoutGroup");
    components.Register<EventSystem>("EventSystem");
    components.Register<PhysicsRaycaster>("PhysicsRaycaster");
    components.Register<AnimatorBoolStates>("AnimatorBoolStates");
}

}  // namespace ui

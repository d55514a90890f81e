/*
 * Ties the interface's classes to the two services that look them up. RegisterUITypes enters each
 * class in a registry under a string name, and UIInjectionFor finds for a live component the
 * injection that fits its class. Both lists are kept by hand and do not match one to one: some
 * registered classes have no injection entry of their own, and some entries are bases that stand
 * for the classes derived from them. The meta and dungeon screens keep their own lists, which both
 * functions here call into.
 */
#include "ui/ui_types.hpp"

#include "frame/inject_as.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/objective.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "platform/engine/asset_type_registry.hpp"
#include "platform/engine/component_registry.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/tween/tween_manager.hpp"
#include "progression/shop/i_shop.hpp"
#include "save/local_clock.hpp"
#include "tavern/core_config.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "ui/choosers/ui_choose_item.hpp"
#include "ui/choosers/ui_choose_unit.hpp"
#include "ui/dungeon_ui_types.hpp"
#include "ui/elements/ui_element_mono_system.hpp"
#include "ui/elements/ui_list_builder.hpp"
#include "ui/elements/ui_reactive_system.hpp"
#include "ui/input/ui_input_handler.hpp"
#include "ui/items/icon_view_provider.hpp"
#include "ui/items/ui_get_items_view.hpp"
#include "ui/menu/ui_nav_menu.hpp"
#include "ui/menu/ui_nav_menu_item.hpp"
#include "ui/menu/ui_options.hpp"
#include "ui/meta/meta_ui_types.hpp"
#include "ui/notify/ui_notify.hpp"
#include "ui/placement/ui_placement_worker_item.hpp"
#include "ui/placement/ui_selected_placement.hpp"
#include "ui/placement/ui_service_workers_view.hpp"
#include "ui/rank/ui_player.hpp"
#include "ui/rank/ui_player_rank_reward_item.hpp"
#include "ui/rank/ui_rate_view.hpp"
#include "ui/selection/disable_selection_handler.hpp"
#include "ui/selection/selection_handler.hpp"
#include "ui/setup_ui_system.hpp"
#include "ui/tavern/ui_afk_revenue.hpp"
#include "ui/tavern/ui_choose_building.hpp"
#include "ui/tavern/ui_making_item_view.hpp"
#include "ui/tavern/ui_making_items.hpp"
#include "ui/tavern/ui_next_building.hpp"
#include "ui/tavern/ui_next_building_item.hpp"
#include "ui/tavern/ui_revenue.hpp"
#include "ui/tavern/ui_revenue_view.hpp"
#include "ui/ui_attach_to_target.hpp"
#include "ui/ui_installer.hpp"
#include "ui/units/ui_unit_mood.hpp"
#include "ui/units/ui_unit_mood_view.hpp"
#include "ui/widgets/item_icon_views.hpp"
#include "ui/widgets/ui_base_panel.hpp"
#include "ui/widgets/ui_command_listener.hpp"
#include "ui/widgets/ui_floating_text.hpp"
#include "ui/widgets/ui_gameplay.hpp"
#include "ui/widgets/ui_gameplay_button.hpp"
#include "ui/widgets/ui_grade_button.hpp"
#include "ui/widgets/ui_icon_item.hpp"
#include "ui/widgets/ui_outline_reloader.hpp"
#include "ui/widgets/ui_price.hpp"
#include "ui/widgets/ui_rank.hpp"
#include "ui/widgets/ui_rank_lock.hpp"

namespace UI {

// The name is a literal beside the type, so renaming a class does not rename its registration; the
// two have to be changed together. Only the dungeon types and the two classes at the end touch
// `assets`, everything else is a component.
void RegisterUITypes(engine::AssetTypeRegistry& assets, engine::ComponentRegistry& components) {
    components.Register<SetupUISystem>("SetupUISystem");
    components.Register<UIAttachToTarget>("UIAttachToTarget");
    components.Register<UIListBuilder>("UIListBuilder");
    // Needs its entry in the injection list below as well: its Construct holds the check that the
    // panel can close, and that check runs only on injection.
    components.Register<UIBasePanel>("UIBasePanel");
    components.Register<UIPrice>("UIPrice");
    components.Register<UIRank>("UIRank");
    components.Register<UIRankLock>("UIRankLock");
    components.Register<UIGameplayButton>("UIGameplayButton");
    components.Register<UIIconItem>("UIIconItem");
    components.Register<UICurrencyItemView>("UICurrencyItemView");
    components.Register<UISmallIconView>("UISmallIconView");
    components.Register<UIFloatingText>("UIFloatingText");
    // Has no injection entry under its own name; the entry for its base,
    // Core::CommandReactiveListener, stands for it.
    components.Register<UICommandListener>("UICommandListener");
    components.Register<UIOutlineReloader>("UIOutlineReloader");
    // A bare marker without a Construct, so this registration is its only entry here and the
    // injection list leaves it out.
    components.Register<UIGameplay>("UIGameplay");
    components.Register<UINotify>("UINotify");
    components.Register<UIGetItemsView>("UIGetItemsView");
    // The tavern's screens: build panel and markers, revenue, making slots, rank, menu.
    components.Register<UIChooseBuilding>("UIChooseBuilding");
    components.Register<UINextBuilding>("UINextBuilding");
    components.Register<UINextBuildingItem>("UINextBuildingItem");
    components.Register<UIPlacementPointPrice>("UIPlacementPointPrice");
    components.Register<UIRevenue>("UIRevenue");
    components.Register<UIRevenueView>("UIRevenueView");
    components.Register<UIAFKRevenue>("UIAFKRevenue");
    components.Register<UIMakingItems>("UIMakingItems");
    components.Register<UIMakingItemView>("UIMakingItemView");
    components.Register<UIPlayer>("UIPlayer");
    components.Register<UIPlayerRankRewardItem>("UIPlayerRankRewardItem");
    components.Register<UIRateView>("UIRateView");
    components.Register<UINavMenu>("UINavMenu");
    components.Register<UINavMenuItem>("UINavMenuItem");
    components.Register<UIOptions>("UIOptions");
    components.Register<UIChooseItem>("UIChooseItem");
    components.Register<UIChooseUnit>("UIChooseUnit");
    components.Register<SelectionHandler>("SelectionHandler");
    components.Register<DisableSelectionHandler>("DisableSelectionHandler");
    components.Register<UIInputHandler>("UIInputHandler");
    // The meta screens get the component registry alone, so this call cannot add assets; the
    // dungeon call further down receives both registries.
    RegisterMetaUITypes(components);
    components.Register<UIGradeButton>("UIGradeButton");
    components.Register<UIPlacementWorkerItem>("UIPlacementWorkerItem");
    components.Register<UIPlacementView>("UIPlacementView");
    components.Register<UISelectedPlacement>("UISelectedPlacement");
    components.Register<UIServiceWorkersView>("UIServiceWorkersView");
    // The pair works together: UIUnitMood is the system that selects the units with a Mood,
    // UIUnitMoodView the bubble that shows one such unit.
    components.Register<UIUnitMood>("UIUnitMood");
    components.Register<UIUnitMoodView>("UIUnitMoodView");

    RegisterDungeonUITypes(assets, components);

    // The installer refers to an IconViewProvider through its _iconViewProvider field and throws
    // without one, so the two asset types belong together.
    assets.Register<UIInstaller>("UIInstaller");
    assets.Register<IconViewProvider>("IconViewProvider");
}

// Asks the meta list, then the dungeon list, then the list below, and returns the first injection
// found. The special lists come first for the same reason that derived classes precede their bases
// below: a meta or dungeon class built on one of those shared bases must be met under its own
// entry before the base entry can claim it.
Core::Injection UIInjectionFor(engine::Component& component) {
    // An injection that was not found tests false, so the search falls through to the next list.
    if (const Core::Injection found = MetaUIInjectionFor(component)) {
        return found;
    }
    if (const Core::Injection found = DungeonUIInjectionFor(component)) {
        return found;
    }
    // The closing entries are bases for whole families. UIUnitMood, for example, is not named
    // here, but it derives from UIElementMonoSystem<UnitEntity> and is covered by that entry. A
    // new system on one of these bases needs no line of its own unless it has its own Construct;
    // then it has to stand above its base.
    return Core::InjectionFor<
        SetupUISystem, UIAttachToTarget, UIBasePanel, UIRankLock, UIGameplayButton, UIFloatingText,
        Core::CommandReactiveListener, UINotify, UIGetItemsView,
        // The tavern's screens, before the list bases some of them derive from.
        UIChooseBuilding, UINextBuilding, UINextBuildingItem, UIRevenueView, UIAFKRevenue,
        UIMakingItems, UIMakingItemView, UIPlayer, UIRateView, UINavMenu, UINavMenuItem, UIOptions,
        UIChooseItem, SelectionHandler, DisableSelectionHandler, UIInputHandler, UIGradeButton,
        UISelectedPlacement, UIPlacementView, UIServiceWorkersView, UIUnitMoodView,
        UIElementMonoSystem<InventoryEntity>, UIElementMonoSystem<GameEntity>,
        UIElementMonoSystem<PlacementEntity>, UIElementMonoSystem<UnitEntity>,
        UIElementMonoSystem<ObjectiveEntity>, UIElementMonoSystem<PlayerEntity>,
        UIReactiveSystem<InventoryEntity>, UIReactiveSystem<PlacementEntity>,
        UIReactiveSystem<UnitEntity>, UIReactiveSystem<GameEventEntity>>(component);
}

// Passes the lookup's result straight on, also when it is empty, so a class outside the lists is
// left for InjectBy to answer. A caller with many components can keep the result of UIInjectionFor
// per class and skip the repeated search.
bool InjectUIComponent(di::Container& container, engine::Component& component) {
    return Core::InjectBy(UIInjectionFor(component), container, component);
}

}  // namespace UI

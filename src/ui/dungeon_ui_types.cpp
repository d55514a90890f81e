/*
 * Makes the dungeon, battle, objectives and effect components known to the engine in two separate
 * steps. RegisterDungeonUITypes ties each class to a string name, and DungeonUIInjectionFor picks,
 * for a component that already exists, the injection that matches its class. The two lists are
 * kept by hand and differ: the second holds only part of the first, so a new component with a
 * Construct needs an entry in both.
 */
#include "ui/dungeon_ui_types.hpp"

#include "combat/levels/i_levels_provider.hpp"
#include "frame/inject_as.hpp"
#include "platform/engine/asset_type_registry.hpp"
#include "platform/engine/component_registry.hpp"
#include "platform/engine/engine.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/rx/message_broker.hpp"
#include "progression/shop/i_shop.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "ui/battle/ui_ability_list.hpp"
#include "ui/battle/ui_combat.hpp"
#include "ui/battle/ui_combat_end_panel.hpp"
#include "ui/battle/ui_combat_units.hpp"
#include "ui/battle/ui_step_unit_marker.hpp"
#include "ui/battle/ui_unit_view.hpp"
#include "ui/dungeon/ui_dungeon_choose_hero.hpp"
#include "ui/dungeon/ui_dungeons.hpp"
#include "ui/dungeon/ui_dungeons_item.hpp"
#include "ui/dungeon/ui_dungeons_list_item.hpp"
#include "ui/effects/give_rate_from_placement_rank_reward.hpp"
#include "ui/effects/give_rate_from_task_reward.hpp"
#include "ui/effects/show_new_rank_effect.hpp"
#include "ui/effects/take_objective_reward_system.hpp"
#include "ui/effects/take_revenue_effect_system.hpp"
#include "ui/effects/unit_effect_popups.hpp"
#include "ui/effects/unit_process_take_any_reward.hpp"
#include "ui/objectives/ui_objective_panel.hpp"
#include "ui/objectives/ui_objectives.hpp"
#include "ui/objectives/ui_objectives_item.hpp"

namespace UI {

// The string is a key separate from the C++ name: renaming a class does not change it, and
// whatever looks a component up by string depends on it staying the same.
void RegisterDungeonUITypes(engine::AssetTypeRegistry& /*assets*/,
                            engine::ComponentRegistry& components) {
    components.Register<UIDungeons>("UIDungeons");
    components.Register<UIDungeonsListItem>("UIDungeonsListItem");
    components.Register<UIDungeonChooseHero>("UIDungeonChooseHero");
    // Has no entry in the injection list below: it declares no Construct and gets its panel and
    // level through Setup.
    components.Register<UIDungeonsItem>("UIDungeonsItem");
    components.Register<UIAbilityList>("UIAbilityList");
    components.Register<UICombat>("UICombat");
    components.Register<UICombatEndPanel>("UICombatEndPanel");
    components.Register<UICombatUnits>("UICombatUnits");
    components.Register<UIUnitView>("UIUnitView");
    components.Register<UIStepUnitMarker>("UIStepUnitMarker");
    components.Register<UIObjectives>("UIObjectives");
    components.Register<UIObjectivesItem>("UIObjectivesItem");
    components.Register<UIObjectivePanel>("UIObjectivePanel");
    // The key leaves out the namespace, so a class of the same name in another namespace would ask
    // for the same key.
    components.Register<Effects::GiveRateFromPlacementRankReward>(
        "GiveRateFromPlacementRankReward");
    components.Register<Effects::GiveRateFromTaskReward>("GiveRateFromTaskReward");
    components.Register<Effects::HealEffectSystem>("HealEffectSystem");
    components.Register<Effects::TakeDamageEffectSystem>("TakeDamageEffectSystem");
    components.Register<Effects::UnitProcessTakeAnyReward>("UnitProcessTakeAnyReward");
    components.Register<Effects::ShowNewRankEffect>("ShowNewRankEffect");
    components.Register<Behaviors::Effects::TakeObjectiveRewardSystem>("TakeObjectiveRewardSystem");
    components.Register<Effects::TakeRevenueEffectSystem>("TakeRevenueEffectSystem");
}

// Tries the listed classes in order, so a class derived from another listed one must stand before
// its base. A UIDungeonsListItem, for example, is not a UIDungeons and so matches the second
// entry, whose Construct checks its zone index.
Core::Injection DungeonUIInjectionFor(engine::Component& component) {
    // A panel is an objectives element too: it is tried first, so its own Construct runs.
    return Core::InjectionFor<
        UIDungeons, UIDungeonsListItem, UIAbilityList, UICombat, UICombatEndPanel, UIObjectivePanel,
        UIObjectivesItem, UIObjectives, Effects::GiveRateFromPlacementRankReward,
        Effects::GiveRateFromTaskReward, Effects::HealEffectSystem, Effects::TakeDamageEffectSystem,
        Effects::UnitProcessTakeAnyReward, Effects::ShowNewRankEffect,
        Behaviors::Effects::TakeObjectiveRewardSystem, Effects::TakeRevenueEffectSystem>(component);
}

}  // namespace UI

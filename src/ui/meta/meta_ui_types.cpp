/*
 * Ties the meta screens' component classes to the engine in two lists: one registers a class under
 * a name, the other picks the injection that matches a component's class. The lists differ on
 * purpose of use: a class in the first can be created by name, while one in the second also has
 * its dependencies supplied from here. Both work through templates over the concrete classes,
 * which is why the class headers are included. A new component has to be considered for both
 * lists.
 */
#include "ui/meta/meta_ui_types.hpp"

#include "frame/inject_as.hpp"
#include "platform/engine/component_registry.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/tween/tween_manager.hpp"
#include "progression/shop/i_shop.hpp"
#include "tavern/core_config.hpp"
#include "ui/items/i_icon_view_factory.hpp"
#include "ui/meta/cards/ui_character.hpp"
#include "ui/meta/cards/ui_character_panel.hpp"
#include "ui/meta/cards/ui_characters.hpp"
#include "ui/meta/cards/ui_characters_item.hpp"
#include "ui/meta/cards/ui_equipment_item_view.hpp"
#include "ui/meta/fusion/ui_characters_fuse.hpp"
#include "ui/meta/fusion/ui_characters_item_fuse.hpp"
#include "ui/meta/fusion/ui_fuse_item_panel.hpp"
#include "ui/meta/inventory/ui_inventory.hpp"
#include "ui/meta/inventory/ui_inventory_item_info_panel.hpp"
#include "ui/meta/inventory/ui_inventory_item_panel.hpp"
#include "ui/meta/inventory/ui_inventory_item_setup_by_asset.hpp"
#include "ui/meta/inventory/ui_inventory_item_view.hpp"
#include "ui/meta/puzzles/ui_puzzle_item.hpp"
#include "ui/meta/puzzles/ui_puzzles.hpp"
#include "ui/meta/reveal/ui_give_crafted_item_view.hpp"
#include "ui/meta/reveal/ui_lootbox_view.hpp"
#include "ui/meta/shop/ui_hide_product_item_view.hpp"
#include "ui/meta/shop/ui_product_item.hpp"
#include "ui/meta/shop/ui_shop.hpp"

namespace UI {

void RegisterMetaUITypes(engine::ComponentRegistry& components) {
    // The string is the name the registry knows the class by, and here it equals the class name.
    // Renaming a class does not change its string, and changing the string affects whatever refers
    // to the component by that name.
    components.Register<UIShop>("UIShop");
    components.Register<UIProductItem>("UIProductItem");
    components.Register<UIHideProductItemView>("UIHideProductItemView");
    components.Register<UIPuzzles>("UIPuzzles");
    components.Register<UIPuzzleItem>("UIPuzzleItem");
    components.Register<UICharacters>("UICharacters");
    components.Register<UICharactersItem>("UICharactersItem");
    components.Register<UICharacterPanel>("UICharacterPanel");
    components.Register<UIEquipmentItemView>("UIEquipmentItemView");
    components.Register<UICharacter>("UICharacter");
    components.Register<UIInventory>("UIInventory");
    components.Register<UIInventoryItemView>("UIInventoryItemView");
    components.Register<UIInventoryItemPanel>("UIInventoryItemPanel");
    components.Register<UIInventoryItemInfoPanel>("UIInventoryItemInfoPanel");
    components.Register<UIInventoryItemSetupByAsset>("UIInventoryItemSetupByAsset");
    components.Register<UICharactersFuse>("UICharactersFuse");
    components.Register<UICharactersItemFuse>("UICharactersItemFuse");
    components.Register<UIFuseItemPanel>("UIFuseItemPanel");
    components.Register<UILootboxView>("UILootboxView");
    components.Register<UIGiveCraftedItemView>("UIGiveCraftedItemView");
}

// Tile classes such as UIPuzzleItem and UIInventoryItemView are registered above but absent here,
// as they declare no Construct of their own. UIPuzzles shows why a class needs its own entry: its
// Construct takes the config, broker and texts besides what the base Construct takes, so handling
// it as a plain UIElementMonoSystem would leave those members null and ChooseItem would return
// early.
Core::Injection MetaUIInjectionFor(engine::Component& component) {
    return Core::InjectionFor<UIShop, UIProductItem, UIHideProductItemView, UIPuzzles,
                              UICharacterPanel, UIInventoryItemPanel, UIInventoryItemInfoPanel,
                              UIInventoryItemSetupByAsset, UIFuseItemPanel, UILootboxView,
                              UIGiveCraftedItemView>(component);
}

}  // namespace UI

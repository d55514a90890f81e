/*
 * Shows one equipment item and turns its buttons into upgrade and fuse commands. Setup draws the
 * item and registers for its level, rank and price changes, and the three callbacks redraw the
 * parts that depend on them. The buttons only create commands and change nothing on screen
 * themselves; new values arrive through the callbacks. Close and each new Setup run CleanupEntity
 * first or last, so the panel listens to one item at most.
 */
#include "ui/meta/inventory/ui_inventory_item_panel.hpp"

#include "gen/command.hpp"
#include "gen/player.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "tavern/price_info.hpp"
#include "tavern/rarity_type.hpp"
#include "ui/elements/ui_list_builder.hpp"
#include "ui/meta/inventory/equipment_ability_text.hpp"
#include "ui/meta/meta_elements.hpp"
#include "ui/meta/meta_level_text.hpp"
#include "ui/widgets/panel_animation.hpp"
#include "ui/widgets/ui_icon_item.hpp"
#include "ui/widgets/ui_price.hpp"
#include "ui/widgets/ui_rank.hpp"

namespace UI {

UIInventoryItemPanel::UIInventoryItemPanel() {
    AddMessageHandler("ClickUpgrade", [this] { ClickUpgrade(); });
    AddMessageHandler("ClickFuse", [this] { ClickFuse(); });
    AddMessageHandler("Close", [this] { Close(); });
}

void UIInventoryItemPanel::Construct(Contexts& contexts, const l10n::LocalisationTable& texts) {
    // Only addresses are kept, so both objects must outlive the panel. Setup and the buttons
    // dereference them, so this has to run first.
    _contexts = &contexts;
    _texts = &texts;
    // The list builder is taken from this same object and not through Fields; without one the
    // abilities are simply not drawn.
    _abilityList = engine::WeakRef<UIListBuilder>(GetComponent<UIListBuilder>());
}

void UIInventoryItemPanel::Open() {
    OpenPanel(_root.get(), _animator.get());
}

void UIInventoryItemPanel::Setup(InventoryEntity* item) {
    // Lets go of the previous item before _entity is overwritten; otherwise its changes would go
    // on being drawn over the new item.
    CleanupEntity();
    _entity = Common::LiveEntity<InventoryEntity>(item);
    // Null is accepted: the panel then follows no item, while the images and texts keep their last
    // contents.
    if (item == nullptr) {
        return;
    }
    const InventoryScriptableEntity* definition = item->hasAsset() ? item->asset()->Value : nullptr;
    if (ui::Image* icon = _icon.get(); icon != nullptr && definition != nullptr) {
        icon->SetSprite(definition->Icon());
    }
    if (ui::Text* name = _name.get(); name != nullptr && definition != nullptr) {
        name->SetText(definition->ViewName(*_texts));
    }
    item->AddInventoryLevelListener(this);
    item->AddInventoryRankListener(this);
    item->AddInventoryPriceListener(this);
    // The listeners report later changes, so the present level, rank and price are passed to the
    // same callbacks by hand. Each is optional, and a missing one leaves its part untouched.
    if (item->hasLevel()) {
        OnLevel(item, item->level()->Value);
    }
    if (item->hasRank()) {
        OnRank(item, item->rank()->Value);
    }
    if (item->hasPrice()) {
        OnPrice(item, item->price()->Amount, item->price()->Currency);
    }
    if (ui::Image* border = _border.get();
        border != nullptr && item->hasRarity() && item->rarity()->Value != nullptr) {
        border->SetSprite(item->rarity()->Value->BorderView());
    }
}

void UIInventoryItemPanel::OnLevel(InventoryEntity* item, std::int32_t level) {
    if (ui::Text* text = _level.get()) {
        const RarityType* rarity = item->hasRarity() ? item->rarity()->Value : nullptr;
        text->SetText(MetaTexts::LevelText(*_texts, level, rarity,
                                           item->hasRank() ? item->rank()->Value : 0));
    }
    // Ability descriptions are worked out from the item's level, so they are rebuilt whenever it
    // changes.
    UpdateAbilities(item);
}

void UIInventoryItemPanel::UpdateAbilities(InventoryEntity* item) {
    UIListBuilder* builder = _abilityList.get();
    const InventoryScriptableEntity* definition = item->hasAsset() ? item->asset()->Value : nullptr;
    if (builder == nullptr || definition == nullptr) {
        return;
    }
    builder->UpdateList<UIIconItem, const Ability*>(
        definition->Abilities(), [this, item](int, UIIconItem& tile, const Ability* ability) {
            // A null ability still gets a tile, with no icon and an empty text.
            tile.Setup(ability != nullptr ? ability->Icon() : nullptr,
                       EquipmentAbilityText(ability, *_contexts, *item, *_texts), nullptr);
        });
}

// Redraws the stars and also the fuse pay, which is reread from the item on each call. Setup
// reaches it only for an item that has a rank.
void UIInventoryItemPanel::OnRank(InventoryEntity* item, std::int32_t rank) {
    if (UIRank* stars = _rankView.get()) {
        stars->Setup(rank);
    }
    UIPrice* fuse = _fuseView.get();
    if (fuse != nullptr && item->HasFuseValue()) {
        const PriceInfo value = item->FuseValue();
        // The plus sign marks the amount as a gain: 50 shows as +50. A value without a currency is
        // shown with no icon.
        fuse->Setup(value.Currency != nullptr ? value.Currency->Icon() : nullptr,
                    "+" + value.Amount.ToShortString());
    }
}

// Draws the upgrade price from the values passed in, without reading them back from the item.
void UIInventoryItemPanel::OnPrice(InventoryEntity* /*item*/,
                                   const Core::Types::CurrencyNumber& amount,
                                   const InventoryScriptableEntity* currency) {
    if (UIPrice* price = _gradePrice.get()) {
        price->Setup(PriceInfo{amount, currency});
    }
}

// Creates a command already marked with the local player; the caller must add the action, since
// the command has none yet.
CommandEntity& UIInventoryItemPanel::NewCommand() {
    CommandEntity& command = *_contexts->command().CreateEntity();
    command.AddPlayer(_contexts->player().localEntity());
    return command;
}

void UIInventoryItemPanel::ClickUpgrade() {
    // Only the item's existence is tested here; neither the price nor the level cap is compared
    // before the command is created.
    if (InventoryEntity* item = _entity.Get()) {
        NewCommand().AddUpgradeEquipment(item);
    }
}

void UIInventoryItemPanel::ClickFuse() {
    if (InventoryEntity* item = _entity.Get()) {
        // Each tap fuses a single copy.
        NewCommand().AddDestructItem(item, 1);
    }
}

void UIInventoryItemPanel::Close() {
    ClosePanel(_animator.get());
    // With the item released, a button tapped while the panel is still closing finds no item and
    // creates no command.
    CleanupEntity();
}

void UIInventoryItemPanel::CleanupEntity() {
    // Gives null when nothing is shown or the item has been destroyed, perhaps by a fuse from this
    // panel; then there is nothing to unregister from.
    if (InventoryEntity* item = _entity.Get()) {
        TAVERN_REMOVE_LISTENER(item, InventoryLevelListener, this);
        TAVERN_REMOVE_LISTENER(item, InventoryRankListener, this);
        TAVERN_REMOVE_LISTENER(item, InventoryPriceListener, this);
    }
    _entity = {};
}

// The ability list is left out because Construct finds it, and the item because Setup supplies it.
void UIInventoryItemPanel::Fields(engine::FieldVisitor& visit) {
    visit("_root", _root);
    visit("_animator", _animator);
    visit("_icon", _icon);
    visit("_name", _name);
    visit("_border", _border);
    visit("_level", _level);
    visit("_rankView", _rankView);
    visit("_gradePrice", _gradePrice);
    visit("_fuseView", _fuseView);
}

}  // namespace UI

/*
 * Fills a pane with the details of one item and hands that item to the chooser on the same object
 * when confirmed. Setup drops the previous item, reveals the hidden parts, draws the new item and
 * registers for its level and rank changes. OnLevel and OnRank then redraw their parts until
 * CleanupEntity unregisters the pane. Later uses fetch the item through _entity.Get() and do
 * nothing when it gives null.
 */
#include "ui/meta/inventory/ui_inventory_item_info_panel.hpp"

#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "tavern/rarity_type.hpp"
#include "ui/choosers/ui_choose_item.hpp"
#include "ui/elements/ui_list_builder.hpp"
#include "ui/meta/inventory/equipment_ability_text.hpp"
#include "ui/meta/meta_elements.hpp"
#include "ui/meta/meta_level_text.hpp"
#include "ui/meta/reveal/reveal_tint.hpp"
#include "ui/widgets/ui_rank.hpp"

namespace UI {

UIInventoryItemInfoPanel::UIInventoryItemInfoPanel() {
    AddMessageHandler("ChooseItem", [this](const std::any& argument) {
        UIEntityLinkedElement<InventoryEntity>* element = ChosenElement<InventoryEntity>(argument);
        // A message that carries no element, or an element without an entity, leaves the pane as
        // it is.
        if (element != nullptr && element->TargetEntity() != nullptr) {
            Setup(element->TargetEntity());
        }
    });
    AddMessageHandler("ClickChoose", [this] { ClickChoose(); });
}

void UIInventoryItemInfoPanel::Construct(Contexts& contexts, const l10n::LocalisationTable& texts) {
    // Only addresses are kept, so both objects must outlive the pane. Setup dereferences them, so
    // this has to run first.
    _contexts = &contexts;
    _texts = &texts;
}

void UIInventoryItemInfoPanel::OnEnable() {
    Clear();
}

// The images and texts keep their last contents; the pane looks empty because the objects in
// _emptyHiddens are switched off.
void UIInventoryItemInfoPanel::Clear() {
    CleanupEntity();
    ShowEmptyHiddens(false);
}

// The item must not be null: it is dereferenced without a check, and the message handler tests for
// that before calling.
void UIInventoryItemInfoPanel::Setup(InventoryEntity* item) {
    // Runs before _entity is replaced, since _entity is the only record of which item the pane
    // listens to. Choosing the same item twice therefore does not register the pane twice.
    CleanupEntity();
    ShowEmptyHiddens(true);
    _entity = Common::LiveEntity<InventoryEntity>(item);
    const InventoryScriptableEntity* definition = item->hasAsset() ? item->asset()->Value : nullptr;
    if (ui::Image* icon = _icon.get(); icon != nullptr && definition != nullptr) {
        icon->SetSprite(definition->Icon());
    }
    if (ui::Text* name = _viewName.get(); name != nullptr && definition != nullptr) {
        name->SetText(definition->ViewName(*_texts));
    }
    item->AddInventoryLevelListener(this);
    item->AddInventoryRankListener(this);
    // The listeners report later changes; the values the item already has are drawn by hand here.
    if (item->hasLevel()) {
        OnLevel(item, item->level()->Value);
    }
    if (item->hasRank()) {
        if (UIRank* stars = _uiRank.get()) {
            stars->Setup(item->rank()->Value);
        }
    }
    const RarityType* rarity = item->hasRarity() ? item->rarity()->Value : nullptr;
    if (rarity != nullptr) {
        if (ui::Image* border = _rarityImage.get()) {
            border->SetSprite(rarity->BorderView());
        }
        if (ui::Text* text = _viewRarity.get()) {
            // A rarity without a name of its own shows an empty text.
            text->SetText(rarity->ViewName(*_texts).value_or(""));
        }
        RevealTint::Tint(_rarityColoredItems, rarity);
    }
}

// Redraws the level text and the ability list together, because an ability's description is worked
// out from the item's level. Setup calls this too, so the list is first filled here.
void UIInventoryItemInfoPanel::OnLevel(InventoryEntity* item, std::int32_t level) {
    if (ui::Text* text = _level.get()) {
        const RarityType* rarity = item->hasRarity() ? item->rarity()->Value : nullptr;
        text->SetText(MetaTexts::LevelText(*_texts, level, rarity,
                                           item->hasRank() ? item->rank()->Value : 0));
    }
    UIListBuilder* builder = _abilityList.get();
    const InventoryScriptableEntity* definition = item->hasAsset() ? item->asset()->Value : nullptr;
    if (builder != nullptr && definition != nullptr) {
        builder->UpdateList<ui::Text, const Ability*>(
            definition->Abilities(), [this, item](int, ui::Text& text, const Ability* ability) {
                // A null ability gives an empty text, so its row stays in the list.
                text.SetText(EquipmentAbilityText(ability, *_contexts, *item, *_texts));
            });
    }
}

void UIInventoryItemInfoPanel::OnRank(InventoryEntity* /*item*/, std::int32_t rank) {
    if (UIRank* stars = _uiRank.get()) {
        stars->Setup(rank);
    }
}

void UIInventoryItemInfoPanel::ClickChoose() {
    auto* chooser = GetComponent<UIChooseItem>();
    // If the shown item is gone by the time of the tap, nothing is chosen. The chooser is looked
    // up at each tap among the components of this same object.
    if (InventoryEntity* item = _entity.Get(); item != nullptr && chooser != nullptr) {
        chooser->ChooseItemApply(item);
    }
}

// May be called with nothing shown, as Clear does when the pane first becomes active. When the
// item no longer exists there is nothing to unregister from, and only the reference is reset.
void UIInventoryItemInfoPanel::CleanupEntity() {
    if (InventoryEntity* item = _entity.Get()) {
        TAVERN_REMOVE_LISTENER(item, InventoryLevelListener, this);
        TAVERN_REMOVE_LISTENER(item, InventoryRankListener, this);
    }
    _entity = {};
}

void UIInventoryItemInfoPanel::ShowEmptyHiddens(bool shown) {
    for (const engine::WeakRef<engine::GameObject>& hidden : _emptyHiddens) {
        // Objects that have been destroyed are skipped.
        if (engine::GameObject* object = hidden.get()) {
            object->SetActive(shown);
        }
    }
}

// The item and the pointers from Construct are left out: they are set while the pane runs.
void UIInventoryItemInfoPanel::Fields(engine::FieldVisitor& visit) {
    visit("_icon", _icon);
    visit("_rarityImage", _rarityImage);
    visit("_viewName", _viewName);
    visit("_viewRarity", _viewRarity);
    visit("_rarityColoredItems", _rarityColoredItems);
    visit("_level", _level);
    visit("_uiRank", _uiRank);
    visit("_emptyHiddens", _emptyHiddens);
    visit("_abilityList", _abilityList);
}

}  // namespace UI

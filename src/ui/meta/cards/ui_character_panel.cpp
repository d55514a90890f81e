/*
 * Fills the panel from two linked entities, the chosen card and the unit it targets, and turns
 * button messages into command entities. ChooseCharacter stores the card and subscribes to it; the
 * target unit arrives through OnTargetUnit, which subscribes to the unit in turn. Later changes
 * come in through the listener methods, which rewrite a label or call a shared Update method.
 * UpdatePrice and UpdateAbilities read _cardItem and _viewUnit, so these are set before the
 * handlers run and dropped again by the Cleanup methods.
 */
#include "ui/meta/cards/ui_character_panel.hpp"

#include <string>

#include "combat/ability.hpp"
#include "combat/ability_usage_context.hpp"
#include "gen/command.hpp"
#include "gen/player.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "tavern/core_config.hpp"
#include "tavern/equipment_slot.hpp"
#include "tavern/price_info.hpp"
#include "tavern/rarity_type.hpp"
#include "tavern/systems/command/wallet.hpp"
#include "ui/choosers/choose_item_filter_params.hpp"
#include "ui/choosers/choose_requests.hpp"
#include "ui/elements/ui_list_builder.hpp"
#include "ui/meta/cards/ui_equipment_item_view.hpp"
#include "ui/meta/meta_elements.hpp"
#include "ui/meta/meta_level_text.hpp"
#include "ui/meta/meta_message_argument.hpp"
#include "ui/widgets/panel_animation.hpp"
#include "ui/widgets/ui_gameplay_button.hpp"
#include "ui/widgets/ui_icon_item.hpp"
#include "ui/widgets/ui_price.hpp"
#include "ui/widgets/ui_rank.hpp"

namespace UI {

namespace {

// A reference that resolves to null makes this a no-op, so callers need no check for a missing
// label.
void SetText(const engine::WeakRef<ui::Text>& label, const std::string& text) {
    if (ui::Text* target = label.get()) {
        target->SetText(text);
    }
}

void Show(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) {
        target->SetActive(shown);
    }
}

std::string Short(double value) {
    return Core::Types::CurrencyNumber(value).ToShortString();
}

}  // namespace

// Binds message names to methods, so the strings must match what the senders use;
// UICharactersItem, for one, sends "ChooseCharacter". Both "Close" and "OnClose" lead to Close,
// which copes with running twice.
UICharacterPanel::UICharacterPanel() {
    AddMessageHandler("ChooseCharacter", [this](const std::any& argument) {
        if (auto* element = ChosenElement<InventoryEntity>(argument)) {
            ChooseCharacter(*element);
        }
    });
    AddMessageHandler("ClickUpgrade", [this] { ClickUpgrade(); });
    AddMessageHandler("ClickRankUpgrade", [this] { ClickRankUpgrade(); });
    AddMessageHandler("ClickFuse", [this] { ClickFuse(); });
    AddMessageHandler("ToggleMax", [this] { ToggleMax(); });
    AddMessageHandler("Close", [this] { Close(); });
    AddMessageHandler("OnClose", [this] { Close(); });
    AddMessageHandler("HideDescr", [this] { HideDescr(); });
    AddMessageHandler("RequestChooseSlotItem", [this](const std::any& argument) {
        if (const UIEquipmentItemView* view = MessageArgument<UIEquipmentItemView>(argument)) {
            RequestChooseSlotItem(view->Slot());
        }
    });
}

void UICharacterPanel::Construct(Contexts& contexts,
                                 const Core::Scriptables::CoreConfig& coreConfig,
                                 const l10n::LocalisationTable& texts) {
    _contexts = &contexts;
    _coreConfig = &coreConfig;
    _texts = &texts;
    _abilitiesListBuilder = engine::WeakRef<UIListBuilder>(GetComponent<UIListBuilder>());
}

// The new card is stored and the slots emptied before the first handler call, because the handlers
// read _cardItem and may fill the slots again. Each listener is paired with a direct call when its
// component is already present, so current values appear without waiting for a change.
void UICharacterPanel::ChooseCharacter(UIEntityLinkedElement<InventoryEntity>& item) {
    InventoryEntity* card = item.TargetEntity();
    if (card == nullptr || !card->isEnabled()) {
        return;
    }
    // Must come before _cardItem is overwritten, or the listeners on the old card could no longer
    // be removed. Choosing the same card again also passes through here, which keeps it from being
    // registered twice.
    CleanupCard();
    _cardItem = card;
    OpenPanel(_root.get(), _animator.get());
    // Clears the previous card's items, since a new unit without an equipment component gets no
    // OnEquipment call.
    for (const engine::WeakRef<UIEquipmentItemView>& view : _equipmentItems) {
        if (UIEquipmentItemView* slot = view.get()) {
            slot->Setup(nullptr);
        }
    }
    card->AddTargetUnitListener(this);
    if (card->hasTargetUnit()) {
        OnTargetUnit(card, card->targetUnit()->Value);
    }
    card->AddInventoryPriceListener(this);
    if (card->hasPrice()) {
        UpdatePrice();
    }
    // Rank and count feed the same text and button, so both lead to UpdateCount, which does
    // nothing until the card has the two components.
    card->AddInventoryRankListener(this);
    if (card->hasRank()) {
        UpdateCount(*card);
    }
    card->AddCountListener(this);
    if (card->hasCount()) {
        UpdateCount(*card);
    }
    if (const InventoryScriptableEntity* definition =
            card->hasAsset() ? card->asset()->Value : nullptr) {
        SetText(_name, MetaTexts::Text(*_texts, definition->ViewNameId()));
        if (ui::Image* icon = _iconImage.get()) {
            icon->SetSprite(definition->Icon());
        }
        if (definition->RarityValue != nullptr) {
            for (const engine::WeakRef<ui::Graphic>& graphic : _rarityColorImages) {
                if (ui::Graphic* tint = graphic.get()) {
                    tint->color = definition->RarityValue->Color();
                }
            }
        }
    }
}

// Runs on selection and again when the card's target changes. The old unit is released first, and
// _viewUnit is set before the calls below because OnLevel reaches UpdateAbilities, which returns
// early without it.
void UICharacterPanel::OnTargetUnit(InventoryEntity* /*card*/, UnitEntity* unit) {
    CleanupViewUnit();
    _viewUnit = unit;
    if (unit == nullptr) {
        return;
    }
    unit->AddUnitLevelListener(this);
    if (unit->hasLevel()) {
        OnLevel(unit, unit->level()->Value);
    }
    unit->AddUnitRankListener(this);
    if (unit->hasRank()) {
        OnRank(unit, unit->rank()->Value);
    }
    unit->AddHealthListener(this);
    if (unit->hasHealth()) {
        OnHealth(unit, unit->health()->Value, unit->health()->MaxValue);
    }
    unit->AddArmorListener(this);
    if (unit->hasArmor()) {
        OnArmor(unit, unit->armor()->Value);
    }
    unit->AddDamageListener(this);
    if (unit->hasDamage()) {
        OnDamage(unit, unit->damage()->Value);
    }
    unit->AddUnitEquipmentListener(this);
    if (unit->hasEquipment()) {
        OnEquipment(unit, unit->equipment()->Slots, unit->equipment()->Items);
    }
    // The bonus needs no direct call: OnLevel and OnRank above have already added it through
    // UpdateRevenueValue.
    unit->AddRevenueBonusListener(this);
    unit->AddRevenueBonusRemovedListener(this);
}

// A unit without a rank is labelled as rank 0, and one without a rarity passes null to LevelText.
void UICharacterPanel::OnLevel(UnitEntity* unit, std::int32_t level) {
    const RarityType* rarity = unit->hasRarity() ? unit->rarity()->Value : nullptr;
    SetText(_level, MetaTexts::LevelText(*_texts, level, rarity,
                                         unit->hasRank() ? unit->rank()->Value : 0));
    UpdateAbilities();
    UpdateRevenueValue(*unit);
    UpdatePrice();
}

void UICharacterPanel::OnRank(UnitEntity* unit, std::int32_t rank) {
    if (UIRank* stars = _uiRank.get()) {
        stars->Setup(rank);
    }
    UpdateRevenueValue(*unit);
    UpdatePrice();
}

// Shows the maximum, not the current value: a unit at 40 of 120 health is shown by its 120.
void UICharacterPanel::OnHealth(UnitEntity* /*unit*/, float /*value*/, float maxValue) {
    SetText(_health, Short(maxValue));
}

void UICharacterPanel::OnArmor(UnitEntity* /*unit*/, float value) {
    SetText(_armor, Short(value));
}

void UICharacterPanel::OnDamage(UnitEntity* /*unit*/, float value) {
    SetText(_damage, Short(value));
}

// Walks the views rather than the items, so a slot with no matching item receives nullptr and is
// drawn empty. The first item whose asset has the same slot pointer wins; null items and items
// without an asset are passed over.
void UICharacterPanel::OnEquipment(UnitEntity* /*unit*/,
                                   const std::vector<const EquipmentSlot*>& /*slots*/,
                                   const std::vector<InventoryEntity*>& items) {
    for (const engine::WeakRef<UIEquipmentItemView>& view : _equipmentItems) {
        UIEquipmentItemView* slot = view.get();
        if (slot == nullptr) {
            continue;
        }
        const InventoryEntity* fitted = nullptr;
        for (const InventoryEntity* item : items) {
            if (item != nullptr && item->hasAsset() &&
                item->asset()->Value->Slot() == slot->Slot()) {
                fitted = item;
                break;
            }
        }
        slot->Setup(fitted);
    }
}

void UICharacterPanel::OnRevenueBonus(UnitEntity* unit, float /*value*/) {
    UpdateRevenueValue(*unit);
}

// Recomputes the sum instead of subtracting, so the bonus drops out as soon as the unit no longer
// has the component.
void UICharacterPanel::OnRevenueBonusRemoved(UnitEntity* unit) {
    UpdateRevenueValue(*unit);
}

// Ignores the amount passed in and lets UpdatePrice read the card again, because the result also
// depends on the level, the wallet and the MAX switch.
void UICharacterPanel::OnPrice(InventoryEntity* /*card*/,
                               const Core::Types::CurrencyNumber& /*amount*/,
                               const InventoryScriptableEntity* /*currency*/) {
    UpdatePrice();
}

void UICharacterPanel::OnCount(InventoryEntity* card, std::int32_t /*value*/) {
    UpdateCount(*card);
}

void UICharacterPanel::OnRank(InventoryEntity* card, std::int32_t /*rank*/) {
    UpdateCount(*card);
}

// The bonus is a flat amount added to the base, not a factor: a base of 200 and a bonus of 30 give
// 230. Nothing is written until the unit has both level and rank.
void UICharacterPanel::UpdateRevenueValue(UnitEntity& unit) {
    if (!unit.hasLevel() || !unit.hasRank()) {
        return;
    }
    double revenue =
        unit.GetRevenueByLevelRank(*_contexts, unit.level()->Value, unit.rank()->Value).Value();
    if (unit.hasRevenueBonus()) {
        revenue += unit.revenueBonus()->Value;
    }
    SetText(_revenue, Short(revenue));
}

// Redraws the upgrade button for the current mode. In single mode it shows the card's own price;
// in MAX mode it passes that price and the wallet's balance to the config and shows the resulting
// step count and total. A card that lacks a price, level or rank leaves the widgets as they are.
void UICharacterPanel::UpdatePrice() {
    InventoryEntity* card = _cardItem;
    if (card == nullptr || !card->isEnabled() || !card->hasPrice() || !card->hasLevel() ||
        !card->hasRank()) {
        return;
    }
    UIGameplayButton* grade = _gradeButton.get();
    if (grade != nullptr) {
        // Hidden at the cap: with a MaxLevel of 50 the button shows at 49 and disappears at 50.
        grade->gameObject().SetActive(card->level()->Value < card->MaxLevel());
    }
    UIPrice* price = grade != nullptr ? grade->PriceView() : nullptr;
    const Core::Types::CurrencyNumber amount = card->price()->Amount;
    const InventoryScriptableEntity* currency = card->price()->Currency;
    const ui::Sprite* icon = currency != nullptr ? currency->Icon() : nullptr;
    ui::Text* levels = _gradeLevels.get();
    if (!_maxState) {
        if (levels != nullptr) {
            levels->gameObject().SetActive(false);
        }
        if (price != nullptr) {
            price->Setup(PriceInfo{amount, currency});
        }
        return;
    }
    PlayerEntity* player = _contexts->player().localEntity();
    InventoryEntity* wallet =
        player != nullptr ? Core::Systems::Command::Wallet::Find(*_contexts, *player, currency)
                          : nullptr;
    // Without a wallet for this currency nothing can be bought, so the price reads "0" and the
    // step count is hidden.
    if (wallet == nullptr || !wallet->hasCurrency()) {
        if (levels != nullptr) {
            levels->gameObject().SetActive(false);
        }
        if (price != nullptr) {
            price->Setup(icon, "0");
        }
        return;
    }
    const Core::Scriptables::CoreConfig::PriceSteps steps =
        _coreConfig->GetNextUnitMAXPriceFromBase(*card, wallet->currency()->Value, amount);
    // A Count of 3 shows "+3" with steps.Total as the price; a Count of 0 shows "+0" and the price
    // "0".
    if (levels != nullptr) {
        levels->gameObject().SetActive(true);
        levels->SetText("+" + std::to_string(steps.Count));
    }
    if (price != nullptr) {
        price->Setup(icon, steps.Count <= 0 ? std::string("0") : steps.Total.ToShortString());
    }
}

// Count 7 against NextRankCards 5 reads "7/5" and enables the button while the rank is below
// MaxRank; 3 of 5 reads "3/5" and leaves it disabled. At the top rank the button is off however
// many copies there are.
void UICharacterPanel::UpdateCount(InventoryEntity& card) {
    if (!card.hasCount() || !card.hasRank()) {
        return;
    }
    if (UIPrice* view = _rankGradeView.get()) {
        view->Setup(nullptr, std::to_string(card.count()->Value) + "/" +
                                 std::to_string(card.NextRankCards()));
    }
    if (ui::Button* button = _rankGradeButton.get()) {
        button->interactable =
            card.rank()->Value < card.MaxRank() && card.count()->Value >= card.NextRankCards();
    }
}

// Creates a command that carries only the local player; the caller must add the component that
// says what to do. Returns null, and creates nothing, when no enabled card is selected or
// Construct hasn't run, which is why each caller tests the result.
CommandEntity* UICharacterPanel::NewCommand() {
    if (_cardItem == nullptr || !_cardItem->isEnabled() || _contexts == nullptr) {
        return nullptr;
    }
    CommandEntity* command = _contexts->command().CreateEntity();
    command->AddPlayer(_contexts->player().localEntity());
    return command;
}

// _maxState goes into the command, so the upgrade follows the mode whose price is on the button.
void UICharacterPanel::ClickUpgrade() {
    if (CommandEntity* command = NewCommand()) {
        command->AddUpgradeUnit(_cardItem, _maxState);
    }
}

void UICharacterPanel::ClickRankUpgrade() {
    if (CommandEntity* command = NewCommand()) {
        command->AddUpgradeUnitRank(_cardItem);
    }
}

void UICharacterPanel::ClickFuse() {
    if (CommandEntity* command = NewCommand()) {
        command->AddDestructItem(_cardItem, 1);
    }
}

// Receives the item picked for this panel; null leaves the equipment alone. The panel may have
// been closed in the meantime, which NewCommand catches.
void UICharacterPanel::OnChooseItem(InventoryEntity* item) {
    if (item == nullptr) {
        return;
    }
    if (CommandEntity* command = NewCommand()) {
        command->AddSetupEquipment(_cardItem, item);
    }
}

// The switch outlasts the card, since neither ChooseCharacter nor Close resets it, so the next
// card opens in the same mode.
void UICharacterPanel::ToggleMax() {
    _maxState = !_maxState;
    Show(_maxEnabledImage, _maxState);
    Show(_maxDisabledImage, !_maxState);
    UpdatePrice();
}

// The panel's own game object goes along with the request as the party to answer, and the pick
// arrives in OnChooseItem.
void UICharacterPanel::RequestChooseSlotItem(const EquipmentSlot* slot) {
    ChooseItemFilterParams filter;
    filter.HasSlot = true;
    filter.Slot = slot;
    RequestChooseItem(_chooseItemPanel.get(), filter, &gameObject());
}

// A non-null result also proves that _cardItem is set and enabled, which ShowDescr relies on when
// it reads the card's level and rank.
const UnitScriptableEntity* UICharacterPanel::UnitTemplate() const {
    return _cardItem != nullptr && _cardItem->isEnabled() && _cardItem->hasUnit()
               ? _cardItem->unit()->Asset
               : nullptr;
}

// The list comes from the card's template and the levels from the viewed unit, matched by
// position: entry 2 shows GetAbilityLevel(2). A null ability still takes its place in the list,
// without an icon.
void UICharacterPanel::UpdateAbilities() {
    UIListBuilder* builder = _abilitiesListBuilder.get();
    const UnitScriptableEntity* unitTemplate = UnitTemplate();
    if (builder == nullptr || unitTemplate == nullptr || _viewUnit == nullptr) {
        return;
    }
    UnitEntity* unit = _viewUnit;
    builder->UpdateList<UIIconItem, const Ability*>(
        unitTemplate->AbilityItems(),
        [this, unit](int i, UIIconItem& item, const Ability* ability) {
            const std::string text =
                MetaTexts::ReplaceTag(MetaTexts::Text(*_texts, "label.level_short"), "<VALUE>",
                                      std::to_string(unit->GetAbilityLevel(i)));
            item.Setup(ability != nullptr ? ability->Icon() : nullptr, text, nullptr);
            if (auto* button = item.GetComponent<ui::Button>()) {
                button->onClick.AddListener([this, i] { ShowDescr(i); });
            }
        });
}

void UICharacterPanel::ShowDescr(int abilityItemIndex) {
    // Read before HideDescr resets it to -1. With bubble 2 open, a tap on 2 finds the same index
    // and stops after hiding, while a tap on 1 hides 2 and opens 1.
    const int previous = _descrAbilityIndex;
    HideDescr();
    const UnitScriptableEntity* unitTemplate = UnitTemplate();
    UIListBuilder* builder = _abilitiesListBuilder.get();
    // The null test on the template must stay ahead of the bounds test and the card reads, because
    // || stops at the first true term and the later ones dereference those pointers.
    if (abilityItemIndex == previous || unitTemplate == nullptr || builder == nullptr ||
        abilityItemIndex < 0 ||
        abilityItemIndex >= static_cast<int>(unitTemplate->AbilityItems().size()) ||
        !_cardItem->hasLevel() || !_cardItem->hasRank()) {
        return;
    }
    _descrAbilityIndex = abilityItemIndex;
    const auto index = static_cast<std::size_t>(abilityItemIndex);
    if (ui::RectTransform* descr = _descrRect.get()) {
        descr->gameObject().SetActive(true);
        if (index < builder->Items().size()) {
            if (engine::GameObject* item = builder->Items()[index].get()) {
                descr->transform().SetPosition(item->transform().position());
            }
        }
    }
    const Ability* ability = unitTemplate->AbilityItems()[index];
    if (ability == nullptr) {
        return;
    }
    const std::int32_t level = _cardItem->level()->Value;
    const std::int32_t rank = _cardItem->rank()->Value;
    // Two contexts that differ only in level let the ability describe itself now and one level up:
    // a card at level 4 fills LVL1 with 4 and LVL2 with 5.
    const AbilityUsageContext now{_contexts, _viewUnit, level, rank};
    const AbilityUsageContext next{_contexts, _viewUnit, level + 1, rank};
    std::string text = MetaTexts::Text(*_texts, "templates.ability.descr");
    text =
        MetaTexts::ReplaceTag(std::move(text), "<NAME>", ability->ViewName(*_texts).value_or(""));
    text = MetaTexts::ReplaceTag(std::move(text), "<LVL1>", std::to_string(level));
    text = MetaTexts::ReplaceTag(std::move(text), "<LVL2>", std::to_string(level + 1));
    text =
        MetaTexts::ReplaceTag(std::move(text), "<DESCR1>", ability->GetDescription(now, *_texts));
    text =
        MetaTexts::ReplaceTag(std::move(text), "<DESCR2>", ability->GetDescription(next, *_texts));
    SetText(_descrText, text);
}

void UICharacterPanel::HideDescr() {
    _descrAbilityIndex = -1;
    if (ui::RectTransform* descr = _descrRect.get()) {
        descr->gameObject().SetActive(false);
    }
}

// Both entities are released before the closing animation starts, so later changes no longer write
// into the panel. On a second call the pointers are already null, and the activeSelf test avoids
// closing a hidden panel again.
void UICharacterPanel::Close() {
    CleanupViewUnit();
    CleanupCard();
    HideDescr();
    engine::GameObject* root = _root.get();
    if (root != nullptr && root->activeSelf()) {
        ClosePanel(_animator.get());
    }
}

// Must remove exactly what ChooseCharacter adds, so a new listener there needs its line here. A
// disabled card is not touched, only forgotten.
void UICharacterPanel::CleanupCard() {
    if (_cardItem != nullptr && _cardItem->isEnabled()) {
        TAVERN_REMOVE_LISTENER(_cardItem, TargetUnitListener, this);
        TAVERN_REMOVE_LISTENER(_cardItem, InventoryPriceListener, this);
        TAVERN_REMOVE_LISTENER(_cardItem, InventoryRankListener, this);
        TAVERN_REMOVE_LISTENER(_cardItem, CountListener, this);
    }
    _cardItem = nullptr;
}

// The counterpart of OnTargetUnit, with one removal for each of its eight subscriptions. The
// pointer is cleared even when the unit is disabled, so no later call uses it.
void UICharacterPanel::CleanupViewUnit() {
    if (_viewUnit != nullptr && _viewUnit->isEnabled()) {
        TAVERN_REMOVE_LISTENER(_viewUnit, UnitLevelListener, this);
        TAVERN_REMOVE_LISTENER(_viewUnit, UnitRankListener, this);
        TAVERN_REMOVE_LISTENER(_viewUnit, HealthListener, this);
        TAVERN_REMOVE_LISTENER(_viewUnit, ArmorListener, this);
        TAVERN_REMOVE_LISTENER(_viewUnit, DamageListener, this);
        TAVERN_REMOVE_LISTENER(_viewUnit, UnitEquipmentListener, this);
        TAVERN_REMOVE_LISTENER(_viewUnit, RevenueBonusListener, this);
        TAVERN_REMOVE_LISTENER(_viewUnit, RevenueBonusRemovedListener, this);
    }
    _viewUnit = nullptr;
}

// The names are plain strings, so renaming a member does not rename its key. Runtime state such as
// _cardItem and _maxState is left out.
void UICharacterPanel::Fields(engine::FieldVisitor& visit) {
    visit("_root", _root);
    visit("_animator", _animator);
    visit("_name", _name);
    visit("_iconImage", _iconImage);
    visit("_rarityColorImages", _rarityColorImages);
    visit("_level", _level);
    visit("_uiRank", _uiRank);
    visit("_health", _health);
    visit("_armor", _armor);
    visit("_damage", _damage);
    visit("_revenue", _revenue);
    visit("_gradeLevels", _gradeLevels);
    visit("_gradeButton", _gradeButton);
    visit("_rankGradeButton", _rankGradeButton);
    visit("_rankGradeView", _rankGradeView);
    visit("_equipmentItems", _equipmentItems);
    visit("_chooseItemPanel", _chooseItemPanel);
    visit("_descrRect", _descrRect);
    visit("_descrText", _descrText);
    visit("_maxEnabledImage", _maxEnabledImage);
    visit("_maxDisabledImage", _maxDisabledImage);
}

}  // namespace UI

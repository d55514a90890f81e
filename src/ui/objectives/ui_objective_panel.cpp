/*
 * Extends the objective element into a panel with a currency reward, an item reward and a claim
 * button. Open releases the previous objective, opens the panel and calls Setup, which adds the
 * reward listeners to those of the base class; Close and OnClear take them away again. Claiming is
 * expressed as a command entity, and no reward is granted here. Construct must run before Open,
 * since it creates the UI entity that Setup receives.
 */
#include "ui/objectives/ui_objective_panel.hpp"

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "gen/ui.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "tavern/rarity_type.hpp"
#include "ui/widgets/panel_animation.hpp"
#include "ui/widgets/ui_icon_item.hpp"
#include "ui/widgets/ui_price.hpp"

namespace UI {

UIObjectivePanel::UIObjectivePanel() {
    AddMessageHandler("Close", [this] { Close(); });
    AddMessageHandler("ClickTakeReward", [this] { ClickTakeReward(); });
}

void UIObjectivePanel::Construct(Contexts& contexts, const l10n::LocalisationTable& texts) {
    UIObjectivesItem::Construct(contexts, texts);
    // Created once and reused for each objective opened, with the canvas nearest to this object
    // attached to it.
    _uiEntity = contexts.uI().CreateEntity();
    _uiEntity->AddCanvas(engine::WeakRef<ui::Canvas>(ui::Canvas::Nearest(gameObject())));
}

void UIObjectivePanel::Open(ObjectiveEntity* target) {
    // A null or disabled objective is refused before anything is cleared, so whatever the panel
    // shows stays as it is.
    if (target == nullptr || !target->isEnabled()) {
        return;
    }
    // One objective at a time: the one shown before lets go of its listeners first, so its
    // later changes cannot reach the panel.
    ForceClear();
    OpenPanel(_root.get(), _animator.get());
    Setup(_uiEntity, target);
}

void UIObjectivePanel::Setup(UIEntity* uiEntity, ObjectiveEntity* target) {
    UIObjectivesItem::Setup(uiEntity, target);
    // Registered whether or not the objective has these rewards now, so one that is added later
    // still reaches the handlers.
    target->AddCurrencyRewardListener(this);
    target->AddRewardListener(this);
    if (UIPrice* currency = _currencyReward.get()) {
        currency->gameObject().SetActive(target->hasCurrencyReward());
    }
    // The values already present go through the same handler that serves later changes.
    if (target->hasCurrencyReward()) {
        OnCurrencyReward(target, target->currencyReward()->Item, target->currencyReward()->Amount);
    }
    if (UIIconItem* reward = _reward.get()) {
        reward->gameObject().SetActive(target->hasReward());
    }
    if (target->hasReward()) {
        OnReward(target, target->reward()->Item, target->reward()->Count);
    }
}

void UIObjectivePanel::OnCurrencyReward(ObjectiveEntity*, const InventoryScriptableEntity* item,
                                        const Core::Types::CurrencyNumber& amount) {
    if (UIPrice* currency = _currencyReward.get()) {
        currency->Setup(item != nullptr ? item->Icon() : nullptr, amount.ToShortString());
    }
}

void UIObjectivePanel::OnReward(ObjectiveEntity*, const InventoryScriptableEntity* item,
                                int32_t count) {
    UIIconItem* reward = _reward.get();
    if (reward == nullptr) {
        return;
    }
    // Setup hides this widget when the objective has no item reward, so a reward arriving later
    // has to switch it on again.
    reward->gameObject().SetActive(true);
    const glm::vec4 white{1, 1, 1, 1};
    // White leaves the icon's colour neutral; it is used when there is no item, the item has no
    // rarity, or its rarity value is unset.
    const glm::vec4 colour = item != nullptr && item->HasRarity && item->RarityValue != nullptr
                                 ? item->RarityValue->Color()
                                 : white;
    reward->Setup(item != nullptr ? item->IconMid() : nullptr, std::to_string(count), colour);
}

void UIObjectivePanel::Close() {
    ClosePanel(_animator.get());
    // Lets go of the objective as well, so a closed panel no longer receives its changes.
    ForceClear();
}

void UIObjectivePanel::OnClear() {
    // Needs an objective that is still linked, so the base class's clearing comes last.
    ObjectiveEntity* target = TargetEntity();
    if (target->hasCurrencyRewardListener()) {
        target->RemoveCurrencyRewardListener(this);
    }
    if (target->hasRewardListener()) {
        target->RemoveRewardListener(this);
    }
    UIObjectivesItem::OnClear();
}

void UIObjectivePanel::ClickTakeReward() {
    // Read before Close, which clears the link to the objective.
    ObjectiveEntity* shown = TargetEntity();
    PlayerEntity* local = contexts().player().localEntity();
    if (shown != nullptr && local != nullptr) {
        CommandEntity* command = contexts().command().CreateEntity();
        command->AddPlayer(local);
        command->AddTakeObjectiveReward(shown);
    }
    // Closes even when no command was created, for instance without a local player.
    Close();
}

void UIObjectivePanel::Fields(engine::FieldVisitor& visit) {
    UIObjectivesItem::Fields(visit);
    visit("_root", _root);
    visit("_animator", _animator);
    visit("_currencyReward", _currencyReward);
    visit("_reward", _reward);
}

}  // namespace UI

/*
 * Shows one unit's mood as a sprite and turns a tap on it into a command. Setup links the bubble
 * to the unit, chooses the object it follows and subscribes to mood and order changes; both
 * callbacks end in UpdateMoodState, which reads the unit afresh and ignores the values passed in.
 * OnClear takes the subscriptions off again. A tap changes nothing on the unit itself, it only
 * creates a command entity.
 */
#include "ui/units/ui_unit_mood_view.hpp"

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "gen/ui.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/sprite.hpp"
#include "presentation/unit_view.hpp"

namespace UI {

using Core::Components::Unit::MoodType;

UIUnitMoodView::UIUnitMoodView() {
    AddMessageHandler("HandleClick", [this] { HandleClick(); });
}

void UIUnitMoodView::Setup(UIEntity* uiEntity, UnitEntity* target) {
    UIEntityLinkedElement::Setup(uiEntity, target);
    engine::GameObject* snap = nullptr;
    // The head point of the unit's view comes first, then the unit's plain object. With neither,
    // `snap` stays null and the snap target is left untouched.
    if (target->hasView() && target->view()->Target != nullptr) {
        snap = &target->view()->Target->HeadSnapPoint().gameObject();
    } else if (target->hasGameObject()) {
        snap = target->gameObject()->Target;
    }
    if (uiEntity != nullptr && snap != nullptr) {
        uiEntity->ReplaceSnapTarget(engine::WeakRef<engine::GameObject>(snap));
    }
    target->AddMoodListener(this);
    target->AddOrderListener(this);
    if (target->hasMood()) {
        UpdateMoodState();
    }
    if (target->hasOrder()) {
        UpdateMoodState();
    }
}

void UIUnitMoodView::OnClear() {
    if (UnitEntity* target = TargetEntity()) {
        if (target->hasMoodListener()) {
            target->RemoveMoodListener(this);
        }
        if (target->hasOrderListener()) {
            target->RemoveOrderListener(this);
        }
    }
    // The base is cleared last, because taking the listeners off needs the linked unit.
    UIEntityLinkedElement::OnClear();
}

void UIUnitMoodView::OnMood(UnitEntity* /*entity*/, const MoodType& /*value*/) {
    UpdateMoodState();
}

void UIUnitMoodView::OnOrder(UnitEntity* /*entity*/, InventoryEntity* /*item*/) {
    UpdateMoodState();
}

void UIUnitMoodView::UpdateMoodState() {
    UnitEntity* target = TargetEntity();
    ui::Image* image = _moodImage.get();
    if (target == nullptr || image == nullptr || !target->hasMood()) {
        return;
    }
    switch (target->mood()->Value) {
        case MoodType::Wait: {
            // A waiting guest without an order shows `_wait`, and so does one whose item is no
            // longer enabled or has no asset. The checks run in this order so that each pointer is
            // tested before the next step reads through it.
            const InventoryEntity* item = target->hasOrder() ? target->order()->Item : nullptr;
            const bool known = item != nullptr && item->isEnabled() && item->hasAsset() &&
                               item->asset()->Value != nullptr;
            image->SetSprite(known ? item->asset()->Value->Icon() : _wait);
            break;
        }
        case MoodType::Dissatisfied:
            image->SetSprite(_dissatisfied);
            break;
        case MoodType::Pleased:
            image->SetSprite(_pleased);
            break;
    }
}

void UIUnitMoodView::HandleClick() {
    UnitEntity* target = TargetEntity();
    if (target == nullptr || !target->isEnabled() || !target->hasOrder() ||
        !target->hasPlacement() || _contexts == nullptr) {
        return;
    }
    PlayerEntity* player = _contexts->player().localEntity();
    if (player == nullptr) {
        return;
    }
    CommandEntity* command = _contexts->command().CreateEntity();
    command->AddPlayer(player);
    command->AddGiveOrder(target);
    // Raised after the command exists, so the scene does not react to a tap that one of the
    // returns above dropped.
    _onHandleClick.Invoke();
}

void UIUnitMoodView::Fields(engine::FieldVisitor& visit) {
    visit("_moodImage", _moodImage);
    visit("_wait", _wait);
    visit("_dissatisfied", _dissatisfied);
    visit("_pleased", _pleased);
    visit("_onHandleClick", _onHandleClick);
}

}  // namespace UI

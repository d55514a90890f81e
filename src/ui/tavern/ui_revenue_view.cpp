/*
 * Ties a bubble to one placement's revenue. `Setup` picks the point to float at, registers for
 * revenue changes and shows the current amount; the two listener methods then keep the text up to
 * date. A tap only creates a command entity naming the player and the placement, and `OnClear`
 * undoes the registrations.
 */
#include "ui/tavern/ui_revenue_view.hpp"

#include "gen/command.hpp"
#include "gen/player.hpp"
#include "gen/ui.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "presentation/placement_view.hpp"

namespace UI {

UIRevenueView::UIRevenueView() {
    AddMessageHandler("HandleClick", [this] { HandleClick(); });
}

void UIRevenueView::Setup(UIEntity* uiEntity, PlacementEntity* target) {
    UIEntityLinkedElement::Setup(uiEntity, target);
    engine::GameObject* snap = nullptr;
    // The view's own snap point is preferred, with the placement's game object as fallback. With
    // neither, the UI entity's snap target is left as it was.
    if (target->hasView() && target->view()->Target != nullptr) {
        snap = &target->view()->Target->UiSnapPoint().gameObject();
    } else if (target->hasGameObject()) {
        snap = target->gameObject()->Target;
    }
    if (snap != nullptr) {
        uiEntity->ReplaceSnapTarget(engine::WeakRef<engine::GameObject>(snap));
    }
    target->AddRevenueListener(this);
    target->AddRevenueRemovedListener(this);
    if (ui::Text* text = _revenueText.get()) {
        text->gameObject().SetActive(target->hasRevenue());
    }
    // Revenue already present is written here, so the bubble is right at once and need not wait
    // for the next change.
    if (target->hasRevenue()) {
        OnRevenue(target, target->revenue()->Amount);
    }
}

void UIRevenueView::OnRevenue(PlacementEntity*, const Core::Types::CurrencyNumber& amount) {
    if (ui::Text* text = _revenueText.get()) {
        text->gameObject().SetActive(true);
        text->SetText(amount.ToShortString());
    }
}

void UIRevenueView::OnRevenueRemoved(PlacementEntity*) {
    if (ui::Text* text = _revenueText.get()) {
        text->gameObject().SetActive(false);
    }
}

void UIRevenueView::HandleClick() {
    PlacementEntity* placement = TargetEntity();
    PlayerEntity* player = _contexts->player().localEntity();
    // A tap can arrive when the placement is disabled or there is no local player; it is then
    // ignored.
    if (placement == nullptr || !placement->isEnabled() || player == nullptr) {
        return;
    }
    CommandEntity& command = *_contexts->command().CreateEntity();
    // The amount is not touched here, and the text changes only when a listener method is called.
    command.AddPlayer(player);
    command.AddTakeRevenue(placement);
}

void UIRevenueView::OnClear() {
    // The target is read before the base clear, as both listeners must come off the placement they
    // were added to in `Setup`.
    if (PlacementEntity* placement = TargetEntity()) {
        placement->RemoveRevenueListener(this);
        placement->RemoveRevenueRemovedListener(this);
    }
    UIEntityLinkedElement::OnClear();
}

void UIRevenueView::Fields(engine::FieldVisitor& visit) {
    visit("_revenueText", _revenueText);
}

}  // namespace UI

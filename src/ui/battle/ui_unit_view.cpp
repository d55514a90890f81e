/*
 * Shows a unit's health on a linked UI element and keeps it current by listening to the unit.
 * Setup binds the element to the unit's battle view, registers the listener and picks the
 * pictures; after that OnHealth redraws text and fill. OnClear ends the listening, so Setup and
 * OnClear have to stay paired.
 */
#include "ui/battle/ui_unit_view.hpp"

#include <algorithm>
#include <string>

#include "frame/currency_format_helper.hpp"
#include "gen/ui.hpp"
#include "gen/unit.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/sprite.hpp"
#include "presentation/unit_view.hpp"

namespace UI {

void UIUnitView::Setup(UIEntity* uiEntity, UnitEntity* target) {
    UIEntityLinkedElement::Setup(uiEntity, target);
    if (uiEntity != nullptr && target->hasBattleView() && target->battleView()->Target != nullptr) {
        uiEntity->ReplaceSnapTarget(
            engine::WeakRef<engine::GameObject>(&target->battleView()->Target->gameObject()));
    }
    // Registering does not draw anything here, so the current health is pushed through OnHealth by
    // hand; otherwise the bar would keep its earlier contents until a change is reported.
    target->AddHealthListener(this);
    if (target->hasHealth()) {
        OnHealth(target, target->health()->Value, target->health()->MaxValue);
    }
    // The side and boss pictures are chosen here and not in OnHealth, so a later change of either
    // flag shows after another Setup.
    if (ui::Image* fill = _healthFill.get()) {
        fill->SetSprite(target->isEnemy() ? _enemySprite : _ownedSprite);
    }
    if (ui::Image* border = _borderImage.get()) {
        border->SetSprite(target->isBoss() ? _borderBoss : _borderSimple);
    }
}

void UIUnitView::OnHealth(UnitEntity* /*entity*/, float value, float maxValue) {
    using Core::Types::CurrencyFormatHelper;
    if (ui::Text* text = _health.get()) {
        text->SetText(CurrencyFormatHelper::ToShortString(value) + "/" +
                      CurrencyFormatHelper::ToShortString(maxValue));
    }
    // Health 30 of 120 fills 0.25, and 150 of 120 is held at 1.
    if (ui::Image* fill = _healthFill.get()) {
        // A unit without a maximum has nothing to show, and the bar never overflows.
        fill->fillAmount = maxValue > 0 ? std::clamp(value / maxValue, 0.0F, 1.0F) : 0.0F;
    }
}

// The target is read before the base class clears the link, because the listener has to be removed
// from that very unit.
void UIUnitView::OnClear() {
    if (UnitEntity* target = TargetEntity(); target != nullptr && target->hasHealthListener()) {
        target->RemoveHealthListener(this);
    }
    UIEntityLinkedElement::OnClear();
}

void UIUnitView::Fields(engine::FieldVisitor& visit) {
    visit("_healthFill", _healthFill);
    visit("_health", _health);
    visit("_borderImage", _borderImage);
    visit("_borderSimple", _borderSimple);
    visit("_borderBoss", _borderBoss);
    visit("_enemySprite", _enemySprite);
    visit("_ownedSprite", _ownedSprite);
}

}  // namespace UI

/*
 * Shows a number over a unit when a heal or a hit acts on it. The base class supplies the context,
 * the position and the popup's text label, while the two derived systems choose which effects to
 * collect and how to write their value.
 */
#include "ui/effects/unit_effect_popups.hpp"

#include "frame/currency_format_helper.hpp"
#include "gen/unit.hpp"
#include "presentation/unit_view.hpp"
#include "ui/effects/popup_content.hpp"

namespace UI::Effects {

namespace {

const ecs::Matcher& Healed() {
    static const ecs::Matcher matcher =
        UnitEffectMatcher::AllOf({UnitEffectMatcher::Target(), UnitEffectMatcher::Heal()});
    return matcher;
}

const ecs::Matcher& Hit() {
    // Heal and damage are matched independently, so an effect entity carrying both components
    // would get a popup from each system.
    static const ecs::Matcher matcher =
        UnitEffectMatcher::AllOf({UnitEffectMatcher::Target(), UnitEffectMatcher::TakeDamage()});
    return matcher;
}

}  // namespace

ecs::Context<UnitEffectEntity>& UnitEffectPopupSystem::GetContext(Contexts& contexts) {
    return contexts.unitEffect();
}

void UnitEffectPopupSystem::OnSetupItem(UIEntity* uiEntity, UnitEffectEntity* target) {
    // The target component is read without a check because both derived filters require it. Its
    // value can still be null or a unit without a battle view; the popup then gets its text but no
    // snap point.
    const UnitEntity* unit = target->target()->Value;
    if (unit != nullptr && unit->hasBattleView() && unit->battleView()->Target != nullptr) {
        uiEntity->AddSnapPoint(unit->battleView()->Target->HeadSnapPoint().position());
    }
    SetFirstText(*uiEntity, Text(*target));
}

std::unique_ptr<ecs::ICollector> HealEffectSystem::GetTrigger(
    ecs::Context<UnitEffectEntity>& context) {
    return context.CreateCollector(Healed());
}

bool HealEffectSystem::Filter(UnitEffectEntity* entity) {
    // Checked again after collecting, since the effect may have been disabled or lost its
    // component by then, and Text reads the heal value unchecked.
    return entity->isEnabled() && Healed().Matches(*entity);
}

std::string HealEffectSystem::Text(const UnitEffectEntity& effect) const {
    return "+" + Core::Types::CurrencyFormatHelper::ToShortString(effect.heal()->Value);
}

std::unique_ptr<ecs::ICollector> TakeDamageEffectSystem::GetTrigger(
    ecs::Context<UnitEffectEntity>& context) {
    return context.CreateCollector(Hit());
}

bool TakeDamageEffectSystem::Filter(UnitEffectEntity* entity) {
    return entity->isEnabled() && Hit().Matches(*entity);
}

std::string TakeDamageEffectSystem::Text(const UnitEffectEntity& effect) const {
    // No sign is put in front, so damage reads as a bare number while a heal carries a plus.
    return Core::Types::CurrencyFormatHelper::ToShortString(effect.takeDamage()->Value);
}

}  // namespace UI::Effects

/*
 * Shows what a unit has just earned as an icon and an amount over its head. The trigger collects
 * units with one of three reward components, Filter also asks for a view, and OnSetupItem picks a
 * single reward to show.
 */
#include "ui/effects/unit_process_take_any_reward.hpp"

#include "model/assets/inventory_scriptable_entity.hpp"
#include "presentation/unit_view.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "ui/effects/popup_content.hpp"

namespace UI::Effects {

namespace {

// The rewards arrive while the unit has its view: the trigger watches the rewards and the
// filter asks for the view.
const ecs::Matcher& Rewarded() {
    // One of the three components is enough to match; a unit with several still matches as one
    // entity.
    static const ecs::Matcher matcher =
        UnitMatcher::AnyOf({UnitMatcher::ProcessTakeRevenue(), UnitMatcher::ProcessWorkReward(),
                            UnitMatcher::ProcessRate()});
    return matcher;
}

}  // namespace

ecs::Context<UnitEntity>& UnitProcessTakeAnyReward::GetContext(Contexts& contexts) {
    return contexts.unit();
}

std::unique_ptr<ecs::ICollector> UnitProcessTakeAnyReward::GetTrigger(
    ecs::Context<UnitEntity>& context) {
    return context.CreateCollector(Rewarded());
}

bool UnitProcessTakeAnyReward::Filter(UnitEntity* entity) {
    // OnSetupItem reads the view without asking whether there is one, so this check has to stay.
    // The view's target may still be null, which just leaves the popup without a snap point.
    return entity->isEnabled() && entity->hasView() && Rewarded().Matches(*entity);
}

void UnitProcessTakeAnyReward::OnSetupItem(UIEntity* uiEntity, UnitEntity* target) {
    if (target->view()->Target != nullptr) {
        uiEntity->AddSnapPoint(target->view()->Target->HeadSnapPoint().position());
    }
    const ui::Sprite* icon = nullptr;
    Core::Types::CurrencyNumber amount;
    // The order of the branches is the priority: a unit with a revenue of 10 and a work reward of
    // 5 shows "+10" with the primary currency's icon, and the 5 does not appear.
    if (target->hasProcessTakeRevenue()) {
        icon = Icon(currencies().SoftCurrencyAssetPrimary());
        amount = target->processTakeRevenue()->Amount;
    } else if (target->hasProcessWorkReward()) {
        icon = Icon(currencies().SoftCurrencyAssetSecondary());
        amount = target->processWorkReward()->Value;
    } else {
        // Filter guarantees one of the three components, so with the other two ruled out the rate
        // must be there and needs no check. A fourth component in the matcher would need its own
        // branch before this one.
        icon = Icon(currencies().ReviewsCurrencyAsset());
        amount = target->processRate()->Value;
    }
    SetPrice(*uiEntity, icon, "+" + amount.ToShortString());
}

}  // namespace UI::Effects

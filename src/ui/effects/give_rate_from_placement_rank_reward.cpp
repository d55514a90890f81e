/*
 * Shows a reviews popup when a placement reaches a rank that has not been paid yet. GetTrigger
 * creates the record of paid ranks, Filter asks it and Execute updates it before the base class
 * handles the batch, so GetTrigger has to run before the other two.
 */
#include "ui/effects/give_rate_from_placement_rank_reward.hpp"

#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "presentation/placement_view.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "tavern/systems/rank/give_rate_from_placement_rank_system.hpp"
#include "ui/effects/popup_content.hpp"

namespace UI::Effects {

ecs::Context<PlacementEntity>& GiveRateFromPlacementRankReward::GetContext(Contexts& contexts) {
    return contexts.placement();
}

std::unique_ptr<ecs::ICollector> GiveRateFromPlacementRankReward::GetTrigger(
    ecs::Context<PlacementEntity>& context) {
    // The ranks the placements have now are known from the moment the trigger watches them.
    _paidRanks = std::make_unique<Core::Systems::Player::PaidPlacementRanks>(context);
    return context.CreateCollector(PlacementMatcher::Rank());
}

bool GiveRateFromPlacementRankReward::Filter(PlacementEntity* entity) {
    return _paidRanks->IsUnpaid(*entity);
}

void GiveRateFromPlacementRankReward::Execute(std::vector<PlacementEntity*>& entities) {
    for (PlacementEntity* placement : entities) {
        // Filter only asks the record; the rank is marked here, once the placement is accepted, so
        // a later trigger for the same rank is turned down.
        _paidRanks->MarkPaid(*placement);
    }
    CurrencyPopupSystem::Execute(entities);
}

void GiveRateFromPlacementRankReward::OnSetupItem(UIEntity* uiEntity, PlacementEntity* target) {
    // A placement without a view still gets its price below, just no snap point to hold the popup
    // over it.
    if (target->hasView() && target->view()->Target != nullptr) {
        uiEntity->AddSnapPoint(target->view()->Target->UiSnapPoint().position());
    }
    // The amount comes from the rate system's own function instead of a second formula here, so a
    // change there also reaches the popup.
    const double value = Core::Systems::Player::GiveRateFromPlacementRankSystem::ValueFromRank(
        target->rank()->Value);
    SetPrice(*uiEntity, Icon(currencies().ReviewsCurrencyAsset()),
             Core::Types::CurrencyNumber(value).ToShortString());
}

}  // namespace UI::Effects

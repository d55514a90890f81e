#pragma once

#include <memory>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/placement.hpp"
#include "tavern/systems/rank/paid_placement_ranks.hpp"
#include "ui/effects/currency_popup_system.hpp"

namespace UI::Effects {

// A reviews popup over a placement that reached a new rank, showing what the tavern paid for
// it; a rank it came with (a new placement's, a loaded one's) shows nothing, as it pays
// nothing.
class GiveRateFromPlacementRankReward : public CurrencyPopupSystem<PlacementEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Basic;

protected:
    ecs::Context<PlacementEntity>& GetContext(Contexts& contexts) override;
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<PlacementEntity>& context) override;
    bool Filter(PlacementEntity* entity) override;
    void Execute(std::vector<PlacementEntity*>& entities) override;
    void OnSetupItem(UIEntity* uiEntity, PlacementEntity* target) override;

private:
    std::unique_ptr<Core::Systems::Player::PaidPlacementRanks> _paidRanks;
};

}  // namespace UI::Effects

TAVERN_REGISTER_SYSTEM(UI::Effects::GiveRateFromPlacementRankReward);

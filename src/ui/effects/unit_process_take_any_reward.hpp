#pragma once

#include <memory>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "ui/effects/currency_popup_system.hpp"

namespace UI::Effects {

// A "+amount" popup over a tavern unit that earned something this frame: the revenue it took,
// else its work reward, else the reviews it gave; one popup per unit and frame.
class UnitProcessTakeAnyReward : public CurrencyPopupSystem<UnitEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Basic;

protected:
    ecs::Context<UnitEntity>& GetContext(Contexts& contexts) override;
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<UnitEntity>& context) override;
    bool Filter(UnitEntity* entity) override;
    void OnSetupItem(UIEntity* uiEntity, UnitEntity* target) override;
};

}  // namespace UI::Effects

TAVERN_REGISTER_SYSTEM(UI::Effects::UnitProcessTakeAnyReward);

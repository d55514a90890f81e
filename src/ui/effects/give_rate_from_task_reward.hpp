#pragma once

#include <memory>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/command.hpp"
#include "platform/engine/object.hpp"
#include "ui/effects/currency_popup_system.hpp"

namespace UI::Effects {

// A reviews popup at `_givePoint` for every objective reward taken, showing the reviews the
// take paid. It runs after the take (Basic) and in the payment's layer, while the command
// still exists.
class GiveRateFromTaskReward : public CurrencyPopupSystem<CommandEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Processing;

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::Transform> _givePoint;

protected:
    ecs::Context<CommandEntity>& GetContext(Contexts& contexts) override;
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<CommandEntity>& context) override;
    bool Filter(CommandEntity* entity) override;
    void OnSetupItem(UIEntity* uiEntity, CommandEntity* target) override;
};

}  // namespace UI::Effects

TAVERN_REGISTER_SYSTEM(UI::Effects::GiveRateFromTaskReward);

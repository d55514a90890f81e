#pragma once

#include <memory>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/unit_effect.hpp"
#include "ui/elements/ui_reactive_system.hpp"

namespace UI::Effects {

// A number floating over the head of a combat unit's battle view for each effect that acted on
// it: the base makes the popup and pins it; the kind picks the component and the text.
class UnitEffectPopupSystem : public UIReactiveSystem<UnitEffectEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;

protected:
    ecs::Context<UnitEffectEntity>& GetContext(Contexts& contexts) override;
    void OnSetupItem(UIEntity* uiEntity, UnitEffectEntity* target) override;
    virtual std::string Text(const UnitEffectEntity& effect) const = 0;
};

// "+12" over a unit healed by 12.5.
class HealEffectSystem : public UnitEffectPopupSystem {
protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<UnitEffectEntity>& context) override;
    bool Filter(UnitEffectEntity* entity) override;
    std::string Text(const UnitEffectEntity& effect) const override;
};

// "12" over a unit hit for 12.5.
class TakeDamageEffectSystem : public UnitEffectPopupSystem {
protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<UnitEffectEntity>& context) override;
    bool Filter(UnitEffectEntity* entity) override;
    std::string Text(const UnitEffectEntity& effect) const override;
};

}  // namespace UI::Effects

TAVERN_REGISTER_SYSTEM(UI::Effects::HealEffectSystem);
TAVERN_REGISTER_SYSTEM(UI::Effects::TakeDamageEffectSystem);

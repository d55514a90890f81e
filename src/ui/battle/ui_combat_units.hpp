#pragma once

#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "ui/elements/ui_element_mono_system.hpp"

namespace UI {

// A health bar (a UIUnitView element) over every unit in the battle scene.
class UICombatUnits : public UIElementMonoSystem<UnitEntity> {
public:
    ecs::Group<UnitEntity>& Group() override {
        return contexts().unit().GetGroup(
            UnitMatcher::AllOf({UnitMatcher::BattleView(), UnitMatcher::CombatIndex()}));
    }
};

TAVERN_REGISTER_SYSTEM(UICombatUnits);

}  // namespace UI

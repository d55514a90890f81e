#pragma once

#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "ui/elements/ui_element_mono_system.hpp"

namespace UI {

// A mood bubble over every unit that has a Mood.
class UIUnitMood : public UIElementMonoSystem<UnitEntity> {
public:
    ecs::Group<UnitEntity>& Group() override {
        return contexts().unit().GetGroup(UnitMatcher::Mood());
    }
};

TAVERN_REGISTER_SYSTEM(UIUnitMood);

}  // namespace UI

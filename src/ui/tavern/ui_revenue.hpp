#pragma once

#include "frame/system_registry.hpp"
#include "gen/placement.hpp"
#include "ui/elements/ui_element_mono_system.hpp"

namespace UI {

// The revenue bubbles: one over every placement that takes guests and has a view.
class UIRevenue : public UIElementMonoSystem<PlacementEntity> {
public:
    ecs::Group<PlacementEntity>& Group() override {
        return contexts().placement().GetGroup(
            PlacementMatcher::AllOf({PlacementMatcher::Guests(), PlacementMatcher::View()}));
    }
};

TAVERN_REGISTER_SYSTEM(UIRevenue);

}  // namespace UI

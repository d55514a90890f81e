/*
 * Names the interface's systems by type only, so the feature builds none of them itself; a new
 * system has to be added here at its place in the order.
 */
#include "ui/ui_feature.hpp"

#include "platform/engine/engine.hpp"
#include "ui/systems/lifespan_systems.hpp"
#include "ui/systems/snap_systems.hpp"

namespace UI {

std::vector<Core::SystemType> UIFeature::SupportedSystems() const {
    return {Core::SystemType::Of<UI::Systems::SnapTargetSystem>(),
            Core::SystemType::Of<UI::Systems::SnapPointSystem>(),
            Core::SystemType::Of<UI::Systems::UpdateLifespanStartTimeSystem>(),
            Core::SystemType::Of<UI::Systems::LifespanSystem>(),
            Core::SystemType::Of<UI::Systems::DestroyUIEntitySystem>()};
}

}  // namespace UI

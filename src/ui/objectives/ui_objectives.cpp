/*
 * Selects the objectives that the list shows and opens the detail panel for a tapped one. Group
 * narrows by components, Filter then by owner, and OpenItem passes the element's objective on to
 * the panel.
 */
#include "ui/objectives/ui_objectives.hpp"

#include <any>

#include "gen/player.hpp"
#include "platform/engine/field_visitor.hpp"
#include "ui/objectives/ui_objective_panel.hpp"

namespace UI {

UIObjectives::UIObjectives() {
    // A tapped element names itself.
    AddMessageHandler("OpenItem", [this](const std::any& argument) {
        // The pointer form of any_cast returns null for another type instead of throwing, so a
        // message with a different argument is ignored.
        if (const auto* item = std::any_cast<UIObjectivesItem*>(&argument)) {
            OpenItem(*item);
        }
    });
}

ecs::Group<ObjectiveEntity>& UIObjectives::Group() {
    return contexts().objective().GetGroup(
        ObjectiveMatcher::AllOf({ObjectiveMatcher::Player()}).NoneOf({ObjectiveMatcher::Daily()}));
}

bool UIObjectives::Filter(ObjectiveEntity* entity) {
    // The null test matters while there is no local player: an objective without an owner would
    // otherwise compare equal to it.
    return entity->player()->Entity != nullptr &&
           entity->player()->Entity == contexts().player().localEntity();
}

void UIObjectives::OpenItem(UIObjectivesItem* item) {
    UIObjectivePanel* panel = _descrPanel.get();
    if (item == nullptr || panel == nullptr || item->TargetEntity() == nullptr) {
        return;
    }
    panel->Open(item->TargetEntity());
}

void UIObjectives::Fields(engine::FieldVisitor& visit) {
    UIElementMonoSystem::Fields(visit);
    visit("_descrPanel", _descrPanel);
}

}  // namespace UI

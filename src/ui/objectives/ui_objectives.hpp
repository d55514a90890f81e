#pragma once

#include "gen/objective.hpp"
#include "platform/engine/object.hpp"
#include "ui/elements/ui_element_mono_system.hpp"

namespace UI {

class UIObjectivePanel;
class UIObjectivesItem;

// The objectives tab: one element per running objective of the local player (daily ones are
// shown elsewhere); a tapped element opens the detail panel.
class UIObjectives : public UIElementMonoSystem<ObjectiveEntity> {
public:
    UIObjectives();

    ecs::Group<ObjectiveEntity>& Group() override;
    void OpenItem(UIObjectivesItem* item);

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<UIObjectivePanel> _descrPanel;

protected:
    bool Filter(ObjectiveEntity* entity) override;
};

}  // namespace UI

#include "frame/system_registry.hpp"
TAVERN_REGISTER_SYSTEM(UI::UIObjectives);

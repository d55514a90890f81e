#pragma once

#include <glm/vec4.hpp>

#include "frame/system_registry.hpp"
#include "gen/player.hpp"
#include "ui/elements/ui_element_mono_system.hpp"

namespace UI {

// The marker over the unit whose step it is, in the opponent's or the party's colour. A spent
// step takes the side out of the group, so each step gets a marker of its own.
class UIStepUnitMarker : public UIElementMonoSystem<PlayerEntity> {
public:
    ecs::Group<PlayerEntity>& Group() override;
    // A step unit whose battle view comes after its step began gets its marker then: the
    // list is brought up to date every run while the group has members, not only when it
    // changed.
    void Execute() override;

    void Fields(engine::FieldVisitor& visit) override;

    glm::vec4 _enemyColor{1, 0.3F, 0.3F, 1};
    glm::vec4 _ownedColor{0.3F, 1, 0.3F, 1};

protected:
    bool Filter(PlayerEntity* entity) override;
    void OnSetupItem(UIEntity* uiEntity, PlayerEntity* target) override;
    // With no side in the group there is no link and no view to wait for: an entering side
    // raises the list's flag.
    bool RunsAgain() override { return Group().count() > 0; }

private:
    // Found once for the contexts: the marker asks for it every frame, and a group lives as
    // long as its context.
    ecs::Group<PlayerEntity>* _group = nullptr;
    const Contexts* _groupContexts = nullptr;
};

TAVERN_REGISTER_SYSTEM(UIStepUnitMarker);

}  // namespace UI

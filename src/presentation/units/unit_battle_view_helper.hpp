#pragma once

#include "platform/engine/component.hpp"
#include "platform/ui/scene_event.hpp"
#include "tavern/systems/i_entity_game_object_listener.hpp"

namespace View::Behaviors {

// Runs its editor-wired event when it is set up as part of the unit's battle view.
class UnitBattleViewHelper : public engine::Component,
                             public Core::Behaviors::IEntityGameObjectListener {
public:
    void Setup(ecs::Entity& entity) override;
    void Fields(engine::FieldVisitor& visit) override;

    ui::SceneEvent _onInit;
};

}  // namespace View::Behaviors

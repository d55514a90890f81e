#pragma once

#include <vector>

#include "frame/command_reactive_listener.hpp"
#include "frame/system_registry.hpp"
#include "platform/ui/scene_event.hpp"

namespace UI {

// Raises `_action` once for every frame whose batch of matching commands is not empty.
class UICommandListener : public Core::CommandReactiveListener {
public:
    using CommandReactiveListener::Execute;

    void Fields(engine::FieldVisitor& visit) override;

    ui::SceneEvent _action;

protected:
    void Execute(std::vector<CommandEntity*>& entities) override;
};

TAVERN_REGISTER_SYSTEM(UICommandListener);

}  // namespace UI

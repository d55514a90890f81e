/*
 * Turns a batch of commands into a single event: three commands in one batch raise `_action` once,
 * and none of them is read.
 */
#include "ui/widgets/ui_command_listener.hpp"

#include "platform/engine/field_visitor.hpp"

namespace UI {

void UICommandListener::Execute(std::vector<CommandEntity*>& entities) {
    if (!entities.empty()) {
        _action.Invoke();
    }
}

void UICommandListener::Fields(engine::FieldVisitor& visit) {
    CommandReactiveListener::Fields(visit);
    visit("_action", _action);
}

}  // namespace UI

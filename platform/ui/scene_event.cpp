/*
 * Packs the argument a wired call's mode selects into a std::any and sends it to the target object
 * as a message, and lists the fields of calls and events for a visitor.
 */
#include "platform/ui/scene_event.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"

namespace ui {

void SceneEventCall::Send(const std::any& dynamic) const {
    engine::GameObject* target = Target.get();
    if (target == nullptr) {
        return;
    }
    std::any argument;
    switch (Mode) {
        case Argument::None:
            // The any stays empty, as it does for a Dynamic call of an event that carries no
            // value.
            break;
        case Argument::Int:
            argument = IntArgument;
            break;
        case Argument::Float:
            argument = FloatArgument;
            break;
        case Argument::Bool:
            argument = BoolArgument;
            break;
        case Argument::Text:
            argument = TextArgument;
            break;
        case Argument::Object:
            argument = ObjectArgument.get();
            break;
        case Argument::Dynamic:
            argument = dynamic;
            break;
    }
    target->SendMessage(Message, argument);
}

void SceneEventCall::Fields(engine::FieldVisitor& visit) {
    visit("Target", Target);
    visit("Message", Message);
    visit("Mode", Mode);
    visit("Int", IntArgument);
    visit("Float", FloatArgument);
    visit("Bool", BoolArgument);
    visit("Text", TextArgument);
    visit("Object", ObjectArgument);
}

template <class... Value>
void BasicSceneEvent<Value...>::Fields(engine::FieldVisitor& visit) {
    visit("Calls", Calls);
}

// These match the extern declarations in the header; an event with another value type needs its
// own line here, or its Fields will not link.
template class BasicSceneEvent<>;
template class BasicSceneEvent<float>;

}  // namespace ui

#pragma once

#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/ui/event_handlers.hpp"

namespace View::Behaviors {

// On a battle view: a tap on the view's collider publishes a ClickCombatUnitSignal for the
// entity its object is linked to. A view not linked (yet, or any more) publishes nothing.
// A tap reaches it from the event system (through the battle camera's raycaster) as from a
// physics tap.
class CombatClickHandler : public engine::Component, public ui::IPointerClickHandler {
public:
    CombatClickHandler();

    using ConstructDeps = di::Deps<rx::MessageBroker>;
    void Construct(rx::MessageBroker& broker);

    void OnPointerClick();
    void OnPointerClick(ui::PointerEventData& data) override;

private:
    rx::MessageBroker* _broker = nullptr;
};

}  // namespace View::Behaviors

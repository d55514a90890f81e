#pragma once

#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/rx/message_broker.hpp"

namespace View::Behaviors {

// On a battle view: a tap on the view's collider publishes a ClickCombatUnitSignal for the
// entity its object is linked to. A view not linked (yet, or any more) publishes nothing.
class CombatClickHandler : public engine::Component {
public:
    CombatClickHandler();

    using ConstructDeps = di::Deps<rx::MessageBroker>;
    void Construct(rx::MessageBroker& broker);

    void OnPointerClick();

private:
    rx::MessageBroker* _broker = nullptr;
};

}  // namespace View::Behaviors

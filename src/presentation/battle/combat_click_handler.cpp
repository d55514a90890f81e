/*
 * Turns a click, from a notice or from the event system, into one published signal.
 */
#include "presentation/battle/combat_click_handler.hpp"

#include "frame/entity_link.hpp"
#include "gen/unit.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/rtti/cached_cast.hpp"
#include "platform/rx/message_broker.hpp"
#include "presentation/battle/click_combat_unit_signal.hpp"

namespace View::Behaviors {

CombatClickHandler::CombatClickHandler() {
    AddMessageHandler("OnPointerClick", [this] { OnPointerClick(); });
}

void CombatClickHandler::Construct(rx::MessageBroker& broker) {
    _broker = &broker;
}

void CombatClickHandler::OnPointerClick() {
    ecs::Entity* linked = Core::GetLinkedEntity(gameObject());
    // The broker stays null until Construct has run, so an earlier click is dropped, as is one on
    // an unlinked object.
    if (linked == nullptr || _broker == nullptr) {
        return;
    }
    _broker->Publish(Signals::ClickCombatUnitSignal{rtti::CachedCast<UnitEntity>(linked)});
}

// The pointer data is not used; both routes share the same checks and publish the same signal.
void CombatClickHandler::OnPointerClick(ui::PointerEventData& /*data*/) {
    OnPointerClick();
}

}  // namespace View::Behaviors

/*
 * Caches in Start the UnitView that GetComponentInParent finds, overwriting whatever value Fields
 * may have loaded into _unitView.
 */
#include "presentation/units/unit_anim_events_reciever.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "presentation/unit_view.hpp"

namespace View::Behaviors {

void UnitAnimEventsReciever::Fields(engine::FieldVisitor& visit) {
    visit("_unitView", _unitView);
}

void UnitAnimEventsReciever::Start() {
    _unitView = gameObject().GetComponentInParent<UnitView>();
}

}  // namespace View::Behaviors

/*
 * Exposes a seat's scene references and action animations to the field visitor by name; there is
 * no behaviour of its own here.
 */
#include "presentation/placements/interact_point.hpp"

#include "platform/engine/animator.hpp"
#include "platform/engine/field_visitor.hpp"
#include "presentation/unit_action_anim.hpp"

namespace View::Behaviors {

void InteractPoint::Fields(engine::FieldVisitor& visit) {
    visit("InteractTarget", InteractTarget);
    visit("Anim", Anim);
    visit("EatPoint", EatPoint);
    visit("ServeTarget", ServeTarget);
    visit("EntryAction", EntryAction);
    visit("IdleAction", IdleAction);
    visit("ExitAction", ExitAction);
}

}  // namespace View::Behaviors

/*
 * Forwards Play to one entry of _actions, picked with the engine's generator, so the unit's own
 * Random is not advanced by the pick.
 */
#include "presentation/units/unit_random_action_anim.hpp"

#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"

void UnitRandomActionAnim::Play(UnitEntity* unit, engine::Animator& animator) const {
    if (_actions.empty()) {
        return;
    }
    const int index = animator.engine().random().Range(0, static_cast<int>(_actions.size()));
    // A null entry can be picked like the others; that call then plays nothing.
    if (const UnitActionAnim* action = _actions[static_cast<std::size_t>(index)]) {
        action->Play(unit, animator);
    }
}

void UnitRandomActionAnim::Fields(engine::FieldVisitor& visit) {
    UnitActionAnim::Fields(visit);
    visit("_actions", _actions);
}

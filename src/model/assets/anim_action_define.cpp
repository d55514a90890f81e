/*
 * Reads or writes a named action's two fields, Id and Action, through the visitor.
 */
#include "model/assets/anim_action_define.hpp"

#include "platform/engine/field_visitor.hpp"
#include "presentation/unit_action_anim.hpp"

void AnimActionDefine::Fields(engine::FieldVisitor& visit) {
    visit("Id", Id);
    visit("Action", Action);
}

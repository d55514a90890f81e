#include "platform/ui/animator_bool_states.hpp"

#include "platform/engine/animator.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"

namespace ui {

void AnimatorBoolStates::Rule::Fields(engine::FieldVisitor& visit) {
    visit("parameter", parameter);
    visit("value", value);
    visit("state", state);
}

void AnimatorBoolStates::Update() {
    engine::Animator* driven = animator.get();
    if (driven == nullptr) {
        driven = GetComponent<engine::Animator>();
    }
    if (driven == nullptr) {
        return;
    }
    for (const Rule& rule : rules) {
        if (driven->GetBool(rule.parameter) != rule.value) {
            continue;
        }
        if (!driven->GetCurrentAnimatorStateInfo(layer).IsName(rule.state)) {
            driven->Play(rule.state, layer, 0);
        }
        return;
    }
}

void AnimatorBoolStates::Fields(engine::FieldVisitor& visit) {
    visit("animator", animator);
    visit("layer", layer);
    visit("rules", rules);
}

}  // namespace ui

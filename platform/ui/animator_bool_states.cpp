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

engine::Animator* AnimatorBoolStates::Driven() {
    if (engine::Animator* set = animator.get()) {
        return set;
    }
    const std::uint64_t version = gameObject().componentsVersion();
    if (!ownLookedUp_ || ownVersion_ != version) {
        own_ = GetComponent<engine::Animator>();
        ownVersion_ = version;
        ownLookedUp_ = true;
    }
    return own_;
}

engine::AnimatorParameter& AnimatorBoolStates::Rewatch(std::size_t index) {
    const std::string& parameter = rules[index].parameter;
    if (index >= watched_.size()) {
        watched_.push_back(std::make_unique<Watched>(parameter));
    } else {
        watched_[index] = std::make_unique<Watched>(parameter);
    }
    // Kept true to the names of the neighbours on both sides, as only this changes them.
    watched_[index]->sameAsBefore = index > 0 && watched_[index - 1]->name == parameter;
    if (index + 1 < watched_.size()) {
        watched_[index + 1]->sameAsBefore = watched_[index + 1]->name == parameter;
    }
    return watched_[index]->handle;
}

void AnimatorBoolStates::Update() {
    engine::Animator* driven = Driven();
    if (driven == nullptr) {
        return;
    }
    bool value = false;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const Rule& rule = rules[i];
        // The rule names the parameter it named last frame, nearly always: that check is
        // all a frame does here, without a call.
        engine::AnimatorParameter& parameter =
            i < watched_.size() && watched_[i]->name == rule.parameter ? watched_[i]->handle
                                                                       : Rewatch(i);
        // Reading a parameter changes nothing, nor does a rule that does not hold: a rule
        // naming the parameter of the rule before takes the value read for it.
        if (i == 0 || !watched_[i]->sameAsBefore) {
            value = driven->GetBool(parameter);
        }
        if (value != rule.value) {
            continue;
        }
        if (!driven->IsCurrentState(layer, rule.state)) {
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

#include "platform/engine/animator_controller.hpp"

#include "platform/engine/field_visitor.hpp"

namespace engine {

void AnimatorActivationKey::Fields(FieldVisitor& visit) {
    visit("time", time);
    visit("path", path);
    visit("active", active);
}

void AnimatorStateDefinition::Fields(FieldVisitor& visit) {
    visit("name", name);
    visit("length", length);
    visit("loop", loop);
    visit("activations", activations);
}

const AnimatorStateDefinition* AnimatorLayerDefinition::Find(std::string_view state) const {
    for (const AnimatorStateDefinition& definition : states) {
        if (definition.name == state) {
            return &definition;
        }
    }
    return nullptr;
}

void AnimatorLayerDefinition::Fields(FieldVisitor& visit) {
    visit("name", name);
    visit("defaultState", defaultState);
    visit("states", states);
}

void AnimatorController::Fields(FieldVisitor& visit) {
    visit("layers", layers);
    visit("floats", floats);
    visit("ints", ints);
    visit("bools", bools);
    visit("triggers", triggers);
}

}  // namespace engine

#include "platform/graph/blackboard_component.hpp"

#include "platform/engine/field_visitor.hpp"

namespace graph {

void BlackboardComponent::Fields(engine::FieldVisitor& visit) {
    visit("Variables", variables_);
}

Blackboard& BlackboardComponent::blackboard() {
    // Seeded on first use rather than in Awake, so a component added in code may be read
    // before it wakes.
    if (!seeded_) {
        seeded_ = true;
        for (const auto& [name, value] : variables_) {
            blackboard_.AddFloat(name, value);
        }
    }
    return blackboard_;
}

}  // namespace graph

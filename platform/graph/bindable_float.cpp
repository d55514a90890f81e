#include "platform/graph/bindable_float.hpp"

#include <utility>

#include "platform/graph/blackboard.hpp"

namespace graph {

BindableFloat BindableFloat::Bound(std::string variable, const Blackboard* blackboard) {
    BindableFloat result;
    result.variable_ = std::move(variable);
    result.blackboard_ = blackboard;
    return result;
}

float BindableFloat::Value() const {
    if (variable_.empty()) {
        return constant_;
    }
    // Graph variables are put on the blackboard before any task runs, so a miss only
    // happens for a task that was never attached to an owner.
    if (blackboard_ == nullptr) {
        return 0.0F;
    }
    return blackboard_->GetFloat(variable_).value_or(0.0F);
}

}  // namespace graph

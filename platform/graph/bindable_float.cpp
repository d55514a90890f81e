#include "platform/graph/bindable_float.hpp"

#include <any>
#include <typeinfo>
#include <utility>

#include "platform/graph/blackboard.hpp"

namespace graph {

BindableFloat BindableFloat::Bound(std::string variable, const Blackboard* blackboard) {
    BindableFloat result;
    result.bound_ = BoundVariable(blackboard, std::move(variable));
    return result;
}

float BindableFloat::Value() const {
    if (!isBound()) {
        return constant_;
    }
    // Graph variables are put on the blackboard before any task runs, so a miss only
    // happens for a task that was never attached to an owner.
    const std::any* value = bound_.Find();
    if (value == nullptr || value->type() != typeid(float)) {
        return 0.0F;
    }
    return std::any_cast<float>(*value);
}

}  // namespace graph

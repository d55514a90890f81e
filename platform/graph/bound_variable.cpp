/*
 * Looks up the variable's place for Find; without a blackboard it stays null.
 */
#include "platform/graph/bound_variable.hpp"

namespace graph {

bool BoundVariable::Locate() const {
    if (blackboard_ != nullptr) {
        place_ = blackboard_->Locate(name_);
    }
    return place_ != nullptr;
}

}  // namespace graph

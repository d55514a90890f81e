#pragma once

#include <string>

#include "platform/graph/bound_variable.hpp"

namespace graph {

/// A float task parameter that is either a constant or bound to a blackboard variable;
/// a bound one is read at the moment the task asks for it.
class BindableFloat {
public:
    BindableFloat() = default;
    BindableFloat(float constant) : constant_(constant) {}

    static BindableFloat Bound(std::string variable, const Blackboard* blackboard);

    float Value() const;
    bool isBound() const { return !bound_.name().empty(); }
    const std::string& variable() const { return bound_.name(); }

private:
    float constant_ = 0.0F;
    BoundVariable bound_;
};

}  // namespace graph

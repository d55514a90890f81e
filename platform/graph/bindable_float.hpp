#pragma once

#include <string>

namespace graph {

class Blackboard;

/// A float task parameter that is either a constant or bound to a blackboard variable;
/// a bound one is read at the moment the task asks for it.
class BindableFloat {
public:
    BindableFloat() = default;
    BindableFloat(float constant) : constant_(constant) {}

    static BindableFloat Bound(std::string variable, const Blackboard* blackboard);

    float Value() const;
    bool isBound() const { return !variable_.empty(); }
    const std::string& variable() const { return variable_; }

private:
    float constant_ = 0.0F;
    std::string variable_;
    const Blackboard* blackboard_ = nullptr;
};

}  // namespace graph

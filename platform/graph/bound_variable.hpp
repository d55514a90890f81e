#pragma once

#include <any>
#include <string>

#include "platform/graph/blackboard.hpp"

namespace graph {

/// One blackboard variable as a bound parameter reads it, each time it is asked. The name is
/// looked up until the variable exists, and its place kept from then on: a blackboard never
/// removes a variable, so the place stays that variable's, and its value (stale or not) is
/// read there afresh on every call.
class BoundVariable {
public:
    BoundVariable() = default;
    BoundVariable(const Blackboard* blackboard, std::string name)
        : blackboard_(blackboard), name_(std::move(name)) {}

    /// The value as stored (stale values read empty); null without a blackboard or while the
    /// variable is missing.
    const std::any* Find() const {
        if (place_ == nullptr && !Locate()) {
            return nullptr;
        }
        return &Blackboard::ValueAt(place_);
    }
    const std::string& name() const { return name_; }

private:
    bool Locate() const;

    const Blackboard* blackboard_ = nullptr;
    std::string name_;
    mutable Blackboard::Place place_ = nullptr;
};

}  // namespace graph

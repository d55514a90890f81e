#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/graph/blackboard.hpp"

namespace graph {

/// A task parameter of any value kind: a constant of the asset, a constant looked up when
/// it is read (a scene object named by its path), or a blackboard variable read at the
/// moment the task asks for it.
template <class T>
class Bindable {
public:
    Bindable() = default;
    Bindable(T constant) : constant_(std::move(constant)) {}

    /// Bound or looked up: `read` gives the value each time it is asked.
    static Bindable Reading(std::string variable, std::function<T()> read) {
        Bindable result;
        result.variable_ = std::move(variable);
        result.read_ = std::move(read);
        return result;
    }

    T Value() const { return read_ ? read_() : constant_; }
    bool isBound() const { return !variable_.empty(); }
    /// The bound variable's name; empty for constants.
    const std::string& variable() const { return variable_; }

private:
    T constant_{};
    std::string variable_;
    std::function<T()> read_;
};

/// An output parameter (its name begins with "Out"): the blackboard variable a task writes
/// for later tasks. Graph assets must bind every output a task reads.
template <class T>
class Out {
public:
    Out() = default;
    Out(std::string variable, Blackboard* blackboard)
        : variable_(std::move(variable)), blackboard_(blackboard) {}

    void Set(T value) const {
        if (blackboard_ != nullptr) {
            blackboard_->Set<T>(variable_, std::move(value));
        }
    }
    /// What the variable holds now (the kind's empty value when stale or unset).
    T Value() const {
        if (blackboard_ == nullptr) {
            return T{};
        }
        return blackboard_->Get<T>(variable_).value_or(T{});
    }
    const std::string& variable() const { return variable_; }

private:
    std::string variable_;
    Blackboard* blackboard_ = nullptr;
};

}  // namespace graph

#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "platform/graph/bindable.hpp"
#include "platform/graph/bindable_float.hpp"
#include "platform/graph/bound_variable.hpp"
#include "platform/graph/value_types.hpp"

namespace graph {

class Blackboard;

/// The variables a graph declares, with their kinds.
using DeclaredVariables = std::map<std::string, std::shared_ptr<const ValueType>, std::less<>>;

/// A task's parameters as the graph asset gives them, read into typed fields by name.
/// A parameter the asset leaves out keeps the field's default; a parameter of the wrong
/// type, an unknown enum name, a bind to an undeclared variable or a key no field reads
/// throws `ParameterError`.
class Parameters {
public:
    /// `params` is the task's "params" object (or null for none); `variables` the graph's
    /// declared variables; `types` the kinds the registry knows; `blackboard` is what bound
    /// parameters read and outputs write (null while the asset is only being checked).
    Parameters(const nlohmann::json* params, const DeclaredVariables& variables,
               const ValueTypes& types, Blackboard* blackboard);

    void Read(std::string_view name, bool& out);
    void Read(std::string_view name, int& out);
    void Read(std::string_view name, float& out);
    void Read(std::string_view name, double& out);
    void Read(std::string_view name, std::string& out);
    void Read(std::string_view name, BindableFloat& out);
    /// Three numbers, `[x, y, z]`.
    void Read(std::string_view name, glm::vec3& out);

    /// A graph value of any registered kind: a constant as the kind reads it, or
    /// `{"bind": "<variable>"}` naming a declared variable of that kind (or of one the
    /// registry converts from).
    template <class T>
    void Read(std::string_view name, Bindable<T>& out) {
        const nlohmann::json* value = Take(name);
        if (value == nullptr) {
            return;
        }
        if (IsBind(*value)) {
            const std::string variable = (*value)["bind"].get<std::string>();
            Bound bound = Bind(name, variable, typeid(T));
            // Found for the parameter's type, the conversion makes a T; none for a variable of
            // the parameter's own kind.
            const ValueTypes::Conversion<T>* convert =
                bound.convert != nullptr ? std::any_cast<ValueTypes::Conversion<T>>(bound.convert)
                                         : nullptr;
            out =
                Bindable<T>::Reading(variable, [found = std::move(bound.variable), convert]() -> T {
                    const std::any* held = found.Find();
                    if (held == nullptr) {
                        return T{};
                    }
                    if (convert != nullptr) {
                        return (*convert)(*held);
                    }
                    // Of the parameter's own kind: read in place, with no copy of the value.
                    const T* typed = std::any_cast<T>(held);
                    return typed != nullptr ? *typed : T{};
                });
            return;
        }
        std::any constant = Constant(name, *value, typeid(T));
        if (auto* lookup = std::any_cast<std::function<T()>>(&constant)) {
            out = Bindable<T>::Reading({}, std::move(*lookup));
        } else {
            out = Bindable<T>(std::any_cast<T>(std::move(constant)));
        }
    }

    /// An output: it must be bound, to a declared variable of exactly its kind.
    template <class T>
    void Read(std::string_view name, Out<T>& out) {
        const nlohmann::json* value = Take(name);
        out = Out<T>(OutputVariable(name, value, typeid(T)), blackboard_);
    }

    /// A constant of a registered kind that cannot be bound (an asset by its identifier).
    template <class T>
    void ReadValue(std::string_view name, T& out) {
        const nlohmann::json* value = Take(name);
        if (value == nullptr) {
            return;
        }
        std::any constant = Constant(name, *value, typeid(T));
        if (auto* lookup = std::any_cast<std::function<T()>>(&constant)) {
            out = (*lookup)();
        } else {
            out = std::any_cast<T>(std::move(constant));
        }
    }

    /// An enum written by the name of its value.
    template <class E>
    void Read(std::string_view name, E& out,
              std::initializer_list<std::pair<std::string_view, E>> names) {
        const nlohmann::json* value = Take(name);
        if (value == nullptr) {
            return;
        }
        std::string expected;
        if (value->is_string()) {
            const auto& text = value->get_ref<const std::string&>();
            for (const auto& [valueName, enumValue] : names) {
                if (valueName == text) {
                    out = enumValue;
                    return;
                }
            }
        }
        for (const auto& entry : names) {
            expected += expected.empty() ? "" : ", ";
            expected += entry.first;
        }
        Fail(name, "expected one of " + expected + ", got " + value->dump());
    }

    /// Throws for any key of the asset that no Read asked for.
    void CheckAllRead() const;

private:
    const nlohmann::json* Take(std::string_view name);
    [[noreturn]] static void Fail(std::string_view name, const std::string& problem);
    static bool IsBind(const nlohmann::json& value);
    /// What a bound parameter reads: the variable, and how its value becomes the parameter's
    /// kind (null when it is of that kind already).
    struct Bound {
        BoundVariable variable;
        const std::any* convert = nullptr;  // holds a ValueTypes::Conversion
    };
    /// Checks the bind of a parameter of `type`.
    Bound Bind(std::string_view name, const std::string& variable, std::type_index type) const;
    /// The constant as its kind reads it (a value of `type`, or a function giving one).
    std::any Constant(std::string_view name, const nlohmann::json& value,
                      std::type_index type) const;
    std::string OutputVariable(std::string_view name, const nlohmann::json* value,
                               std::type_index type) const;

    const nlohmann::json* params_;
    const DeclaredVariables& variables_;
    const ValueTypes& types_;
    Blackboard* blackboard_;
    // The values a Read found, by address: a task has a few, and a name set would allocate
    // for each of them whenever a unit's graph is made.
    std::vector<const nlohmann::json*> taken_;
};

/// A parameter that does not fit its field; the asset loader adds graph, state and task.
class ParameterError : public std::runtime_error {
public:
    explicit ParameterError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace graph

#pragma once

#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "platform/graph/bindable_float.hpp"

namespace graph {

class Blackboard;

/// A task's parameters as the graph asset gives them, read into typed fields by name.
/// A parameter the asset leaves out keeps the field's default; a parameter of the wrong
/// type, an unknown enum name, a bind to an undeclared variable or a key no field reads
/// throws `ParameterError`.
class Parameters {
public:
    /// `params` is the task's "params" object (or null for none); `variables` the graph's
    /// declared variable names; `blackboard` is what bound floats read (null while the asset
    /// is only being checked).
    Parameters(const nlohmann::json* params, const std::set<std::string, std::less<>>& variables,
               const Blackboard* blackboard);

    void Read(std::string_view name, bool& out);
    void Read(std::string_view name, int& out);
    void Read(std::string_view name, float& out);
    void Read(std::string_view name, double& out);
    void Read(std::string_view name, std::string& out);
    void Read(std::string_view name, BindableFloat& out);
    /// Three numbers, `[x, y, z]`.
    void Read(std::string_view name, glm::vec3& out);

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

    const nlohmann::json* params_;
    const std::set<std::string, std::less<>>& variables_;
    const Blackboard* blackboard_;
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

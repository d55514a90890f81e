#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace graph {

/// Named float variables of one owner; they outlive graph switches, so a value written by
/// the host before a graph starts is what that graph's bound parameters read.
class Blackboard {
public:
    bool Has(std::string_view name) const;
    std::optional<float> GetFloat(std::string_view name) const;
    /// Creates the variable when it is missing.
    void SetFloat(std::string_view name, float value);
    /// Adds the variable with `value` only when missing; returns whether it was added.
    bool AddFloat(std::string_view name, float value);

private:
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace graph

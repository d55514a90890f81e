/*
 * Registers the four built-in value kinds and answers look-ups by name, by C++ type and by
 * conversion. Each registration ends in Add, which files one shared descriptor under both its name
 * and its type. The constant readers test the JSON kind before converting, and a misfit leaves
 * through Refuse as a ParameterError that quotes the value.
 */
#include "platform/graph/value_types.hpp"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/graph/parameters.hpp"

namespace graph {

namespace {

[[noreturn]] void Refuse(const std::string& problem, const nlohmann::json& value) {
    throw ParameterError(problem + ", got " + value.dump());
}

}  // namespace

ValueTypes::ValueTypes() {
    Register<std::string>("text", [](const nlohmann::json& value) {
        if (!value.is_string()) {
            Refuse("expected a text", value);
        }
        return value.get<std::string>();
    });
    Register<bool>("bool", [](const nlohmann::json& value) {
        if (!value.is_boolean()) {
            Refuse("expected true or false", value);
        }
        return value.get<bool>();
    });
    Register<int>("int", [](const nlohmann::json& value) {
        // Only whole numbers that fit; 1.5 or 3e10 would silently become another value.
        bool fits = false;
        // is_number_integer() is also true for unsigned values, so this test comes first: read as
        // signed, 18446744073709551615 would become -1 and pass. Here 3000000000 is refused as
        // above 2147483647, and -5 takes the signed branch.
        if (value.is_number_unsigned()) {
            fits = value.get<std::uint64_t>() <=
                   static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        } else if (value.is_number_integer()) {
            const auto whole = value.get<std::int64_t>();
            fits = whole >= std::numeric_limits<int>::min() &&
                   whole <= std::numeric_limits<int>::max();
        }
        if (!fits) {
            Refuse("expected a whole number", value);
        }
        return value.get<int>();
    });
    Register<float>("float", [](const nlohmann::json& value) {
        if (!value.is_number()) {
            Refuse("expected a number", value);
        }
        return value.get<float>();
    });
}

void ValueTypes::Add(ValueType kind) {
    // Both keys are checked before either map changes, so a refused kind leaves no half entry.
    if (byName_.count(kind.name) != 0 || byType_.count(kind.type) != 0) {
        throw std::logic_error("the value type \"" + kind.name + "\" is registered twice");
    }
    auto shared = std::make_shared<const ValueType>(std::move(kind));
    byName_.emplace(shared->name, shared);
    byType_.emplace(shared->type, shared);
}

std::shared_ptr<const ValueType> ValueTypes::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::shared_ptr<const ValueType> ValueTypes::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// The pair is ordered: a conversion from int to float does not answer float to int. The pointer
// leads into the map and survives later insertions.
const std::any* ValueTypes::FindConversion(std::type_index from, std::type_index to) const {
    auto it = conversions_.find({from, to});
    return it == conversions_.end() ? nullptr : &it->second;
}

}  // namespace graph

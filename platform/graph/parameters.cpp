/*
 * Turns the JSON values of a task's parameters into typed fields and throws ParameterError, with
 * the parameter's name, when one does not fit. Every Read goes through Take, which looks up the
 * key and notes the address of the value it finds. For a key left out, Take gives null, which
 * leaves an input field as it was but is an error for an output. CheckAllRead relies on the noted
 * addresses, so it belongs after the last Read, with the JSON unchanged in between.
 */
#include "platform/graph/parameters.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace graph {

namespace {

// Copies `value` into `out` when its JSON type passes `fits`; false when it is there with
// another type. A parameter left out is not an error.
template <class T, class Fits>
bool Assign(const nlohmann::json* value, T& out, Fits fits) {
    if (value == nullptr) {
        return true;
    }
    if (!fits(*value)) {
        return false;
    }
    out = value->get<T>();
    return true;
}

}  // namespace

// The JSON, the variables and the kinds are held by pointer or reference, so they must outlive
// this object.
Parameters::Parameters(const nlohmann::json* params, const DeclaredVariables& variables,
                       const ValueTypes& types, Blackboard* blackboard)
    : params_(params), variables_(variables), types_(types), blackboard_(blackboard) {}

// The order of the tests matters: indexing a const JSON object with a missing key is undefined, so
// contains comes first. An object with a second key, such as {"bind": "hp", "x": 1}, does not
// count as a bind.
bool Parameters::IsBind(const nlohmann::json& value) {
    return value.is_object() && value.size() == 1 && value.contains("bind") &&
           value["bind"].is_string();
}

namespace {

std::string KindName(const ValueTypes& types, std::type_index type) {
    auto kind = types.Find(type);
    return kind != nullptr ? "\"" + kind->name + "\"" : std::string("an unregistered kind");
}

}  // namespace

Parameters::Bound Parameters::Bind(std::string_view name, const std::string& variable,
                                   std::type_index type) const {
    auto declared = variables_.find(variable);
    if (declared == variables_.end()) {
        Fail(name, "bound to the undeclared variable \"" + variable + "\"");
    }
    const std::type_index held = declared->second->type;
    const std::any* convert = nullptr;
    if (held != type) {
        // Looked up only when the types differ, so a null convert in the result means the variable
        // already holds the wanted type.
        convert = types_.FindConversion(held, type);
        if (convert == nullptr) {
            Fail(name, "expects " + KindName(types_, type) + ", but the variable \"" + variable +
                           "\" holds \"" + declared->second->name + "\"");
        }
    }
    return {BoundVariable(blackboard_, variable), convert};
}

std::any Parameters::Constant(std::string_view name, const nlohmann::json& value,
                              std::type_index type) const {
    auto kind = types_.Find(type);
    if (kind == nullptr || !kind->constant) {
        Fail(name, "expected {\"bind\": \"<variable>\"}, got " + value.dump());
    }
    try {
        return kind->constant(value);
    } catch (const ParameterError& error) {
        // The kind's error lacks the parameter's name, so it is thrown again with it in front:
        // "bad value" for Speed becomes parameter "Speed": bad value. Other exceptions pass
        // through.
        Fail(name, error.what());
    }
}

std::string Parameters::OutputVariable(std::string_view name, const nlohmann::json* value,
                                       std::type_index type) const {
    if (value == nullptr) {
        Fail(name, "an output must be bound to a variable");
    }
    if (!IsBind(*value)) {
        Fail(name, "expected {\"bind\": \"<variable>\"}, got " + value->dump());
    }
    const auto& variable = (*value)["bind"].get_ref<const std::string&>();
    auto declared = variables_.find(variable);
    if (declared == variables_.end()) {
        Fail(name, "bound to the undeclared variable \"" + variable + "\"");
    }
    // An output needs the exact type; unlike in Bind, no conversion is looked up.
    if (declared->second->type != type) {
        Fail(name, "writes " + KindName(types_, type) + ", but the variable \"" + variable +
                       "\" holds \"" + declared->second->name + "\"");
    }
    return variable;
}

const nlohmann::json* Parameters::Take(std::string_view name) {
    if (params_ == nullptr) {
        return nullptr;
    }
    auto it = params_->find(name);
    if (it == params_->end()) {
        return nullptr;
    }
    taken_.push_back(&*it);
    return &*it;
}

void Parameters::Fail(std::string_view name, const std::string& problem) {
    throw ParameterError("parameter \"" + std::string(name) + "\": " + problem);
}

void Parameters::Read(std::string_view name, bool& out) {
    const nlohmann::json* value = Take(name);
    if (!Assign(value, out, [](const nlohmann::json& v) { return v.is_boolean(); })) {
        // Assign returns false only for a value that is there, so value is not null here.
        Fail(name, "expected true or false, got " + value->dump());
    }
}

void Parameters::Read(std::string_view name, double& out) {
    const nlohmann::json* value = Take(name);
    if (!Assign(value, out, [](const nlohmann::json& v) { return v.is_number(); })) {
        Fail(name, "expected a number, got " + value->dump());
    }
}

void Parameters::Read(std::string_view name, std::string& out) {
    const nlohmann::json* value = Take(name);
    if (!Assign(value, out, [](const nlohmann::json& v) { return v.is_string(); })) {
        Fail(name, "expected a text, got " + value->dump());
    }
}

void Parameters::Read(std::string_view name, int& out) {
    // Goes through Constant, so the kind registered for int decides which JSON values are
    // accepted.
    ReadValue(name, out);
}

void Parameters::Read(std::string_view name, float& out) {
    // Starts from the field's present value, so a parameter left out goes from float to double and
    // back unchanged.
    double wide = out;
    Read(name, wide);
    out = static_cast<float>(wide);
}

void Parameters::Read(std::string_view name, BindableFloat& out) {
    const nlohmann::json* value = Take(name);
    if (value == nullptr) {
        return;
    }
    if (value->is_number()) {
        out = BindableFloat(value->get<float>());
        return;
    }
    if (!IsBind(*value)) {
        Fail(name, "expected a number or {\"bind\": \"<variable>\"}, got " + value->dump());
    }
    const auto& variable = (*value)["bind"].get_ref<const std::string&>();
    auto declared = variables_.find(variable);
    if (declared == variables_.end()) {
        Fail(name, "bound to the undeclared variable \"" + variable + "\"");
    }
    if (declared->second->type != typeid(float)) {
        Fail(name, "expects \"float\", but the variable \"" + variable + "\" holds \"" +
                       declared->second->name + "\"");
    }
    out = BindableFloat::Bound(variable, blackboard_);
}

void Parameters::Read(std::string_view name, glm::vec3& out) {
    const nlohmann::json* value = Take(name);
    if (value == nullptr) {
        return;
    }
    // The size test guards the indexing below, and the loop stops at the first element that is not
    // a number: for [1, "a", 3] ok turns false at i = 1, and out stays untouched.
    bool ok = value->is_array() && value->size() == 3;
    for (std::size_t i = 0; ok && i < 3; ++i) {
        ok = (*value)[i].is_number();
    }
    if (!ok) {
        Fail(name, "expected [x, y, z], got " + value->dump());
    }
    out = glm::vec3((*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>());
}

void Parameters::CheckAllRead() const {
    if (params_ == nullptr) {
        return;
    }
    for (const auto& [key, value] : params_->items()) {
        // Compares addresses, not names: with {"Speed": 1, "Sped": 2} and only Speed read, the
        // address of the 2 is not in taken_, so "Sped" is reported.
        if (std::find(taken_.begin(), taken_.end(), &value) == taken_.end()) {
            throw ParameterError("unknown parameter \"" + key + "\"");
        }
    }
}

}  // namespace graph

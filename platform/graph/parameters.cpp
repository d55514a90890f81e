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

Parameters::Parameters(const nlohmann::json* params,
                       const std::set<std::string, std::less<>>& variables,
                       const Blackboard* blackboard)
    : params_(params), variables_(variables), blackboard_(blackboard) {}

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
    const nlohmann::json* value = Take(name);
    if (value == nullptr) {
        return;
    }
    // Only whole numbers that fit; 1.5 or 3e10 would silently become another value.
    bool fits = false;
    if (value->is_number_unsigned()) {
        fits = value->get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    } else if (value->is_number_integer()) {
        auto whole = value->get<std::int64_t>();
        fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
    }
    if (!fits) {
        Fail(name, "expected a whole number, got " + value->dump());
    }
    out = value->get<int>();
}

void Parameters::Read(std::string_view name, float& out) {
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
    if (!value->is_object() || value->size() != 1 || !value->contains("bind") ||
        !(*value)["bind"].is_string()) {
        Fail(name, "expected a number or {\"bind\": \"<variable>\"}, got " + value->dump());
    }
    const auto& variable = (*value)["bind"].get_ref<const std::string&>();
    if (variables_.find(variable) == variables_.end()) {
        Fail(name, "bound to the undeclared variable \"" + variable + "\"");
    }
    out = BindableFloat::Bound(variable, blackboard_);
}

void Parameters::Read(std::string_view name, glm::vec3& out) {
    const nlohmann::json* value = Take(name);
    if (value == nullptr) {
        return;
    }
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
        if (std::find(taken_.begin(), taken_.end(), &value) == taken_.end()) {
            throw ParameterError("unknown parameter \"" + key + "\"");
        }
    }
}

}  // namespace graph

#include "platform/graph/blackboard.hpp"

namespace graph {

bool Blackboard::Has(std::string_view name) const {
    return floats_.find(name) != floats_.end();
}

std::optional<float> Blackboard::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    if (it == floats_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void Blackboard::SetFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it == floats_.end()) {
        floats_.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

bool Blackboard::AddFloat(std::string_view name, float value) {
    if (Has(name)) {
        return false;
    }
    floats_.emplace(std::string(name), value);
    return true;
}

}  // namespace graph

#include "platform/sdk/attribution_sdk.hpp"

#include <utility>

namespace sdk {

void AttributionSdk::SendEvent(std::string name) {
    events_.push_back({std::move(name), std::nullopt});
}

void AttributionSdk::SendEvent(std::string name, std::map<std::string, std::string> parameters) {
    events_.push_back({std::move(name), std::move(parameters)});
}

}  // namespace sdk

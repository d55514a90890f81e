#include "platform/sdk/attribution_sdk.hpp"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace sdk {

AttributionSdk::AttributionSdk(std::filesystem::path file) : file_(std::move(file)) {}

void AttributionSdk::SendEvent(std::string name) {
    events_.push_back({std::move(name), std::nullopt});
    Append(events_.back());
}

void AttributionSdk::SendEvent(std::string name, std::map<std::string, std::string> parameters) {
    events_.push_back({std::move(name), std::move(parameters)});
    Append(events_.back());
}

void AttributionSdk::Append(const AttributionEvent& event) {
    if (!file_.has_value()) {
        return;
    }
    nlohmann::json line = {{"event", event.name}};
    if (event.parameters.has_value()) {
        line["parameters"] = *event.parameters;
    }
    // Opened at the first event, so a game that reports nothing leaves no file behind; a
    // failed stream is opened again for each event, in case the obstacle went away.
    if (!out_.is_open() || !out_.good()) {
        out_ = std::ofstream(*file_, std::ios::app);
    }
    out_ << line.dump() << '\n';
    out_.flush();
    if (!out_.good()) {
        out_.close();
        throw std::runtime_error("cannot write the analytics file " + file_->string());
    }
}

}  // namespace sdk

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

/// One typed parameter of an analytics event: text, floating-point or integer.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, std::int64_t> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// One logged analytics event; an event logged by name alone has no parameter list, which
/// is distinct from an empty list.
struct AnalyticsEvent {
    std::string name;
    std::optional<std::vector<AnalyticsParameter>> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

}  // namespace sdk

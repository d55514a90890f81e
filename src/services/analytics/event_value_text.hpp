#pragma once

#include <optional>
#include <string>

#include "services/analytics/i_event_logger.hpp"

namespace Analytics {

// A parameter value as the text services receive: texts as they are, integers in decimal,
// doubles in their shortest exact form, booleans as "True" or "False"; none for an absent value.
std::optional<std::string> EventValueText(const EventValue& value);

}  // namespace Analytics

/*
 * Converts a parameter value to text by choosing, at compile time, one branch for each kind the
 * variant can hold.
 */
#include "services/analytics/event_value_text.hpp"

#include <charconv>
#include <cstdint>
#include <type_traits>

namespace Analytics {

std::optional<std::string> EventValueText(const EventValue& value) {
    return std::visit(
        [](const auto& held) -> std::optional<std::string> {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, bool>) {
                return held ? "True" : "False";
            } else if constexpr (std::is_same_v<T, double>) {
                // Without a format argument to_chars picks the shortest digits that read back as
                // the same double, so 0.5 gives "0.5". It writes no terminator, so the returned
                // pointer marks the end.
                char text[64];
                const auto result = std::to_chars(text, text + sizeof text, held);
                return std::string(text, result.ptr);
            } else {
                // Both integer widths, int and std::int64_t, end here.
                return std::to_string(held);
            }
        },
        value);
}

}  // namespace Analytics

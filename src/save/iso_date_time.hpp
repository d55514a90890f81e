#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace Storage {

// ISO 8601 date-times of the save file: "2024-05-01T13:45:12.25+02:00", the local date and
// time followed by its offset from UTC.
class IsoDateTime {
public:
    IsoDateTime() = delete;

    // `time` as local time at `offset`: seconds always, the fraction only as far as it has
    // digits (trailing zeros dropped), the offset as +HH:MM.
    static std::string Format(std::chrono::system_clock::time_point time,
                              std::chrono::minutes offset);

    // The moment a text names, taking its offset into account ("Z" is UTC). A text without an
    // offset is local time at `localOffset`. Raises JsonFormError for anything else, and for
    // moments the clock cannot hold.
    static std::chrono::system_clock::time_point Parse(std::string_view text,
                                                       std::chrono::minutes localOffset);
};

}  // namespace Storage

#pragma once

#include <cstdint>
#include <string>

namespace Core::Types {

// The locale's number symbols that amounts are written with; the host sets the current one
// once at start-up from the device locale, tests pass their own.
struct NumberFormat {
    std::string DecimalSeparator = ".";
    std::string NegativeSign = "-";

    // A copy of the process-wide format ("." and "-" until the host sets another).
    static NumberFormat Current();
    static void SetCurrent(NumberFormat format);
    // Changes with every SetCurrent, so that a text written in the current format can be kept
    // until then.
    static std::uint64_t Version();
};

}  // namespace Core::Types

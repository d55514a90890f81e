#pragma once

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
};

}  // namespace Core::Types

#pragma once

#include <atomic>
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
    // until then. In line: texts kept this way ask it every frame.
    static std::uint64_t Version() { return version_.load(std::memory_order_acquire); }

private:
    // Raised under the format's lock after each change: a thread whose copy is of the latest
    // version reads it without taking the lock (amounts are formatted many times a frame).
    static inline std::atomic<std::uint64_t> version_{0};
};

}  // namespace Core::Types

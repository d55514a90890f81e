#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

/// Whether two values hold the same bits. Work kept from earlier inputs is checked with it
/// rather than with ==: -0 and +0 differ (they can give different results) and a NaN matches
/// itself (the same input gives the same result). Values made of whole 32-bit words are
/// compared word by word without an early exit, a few wide operations instead of a call.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    if constexpr (sizeof(T) % sizeof(std::uint32_t) == 0) {
        using Words = std::array<std::uint32_t, sizeof(T) / sizeof(std::uint32_t)>;
        const Words x = std::bit_cast<Words>(a);
        const Words y = std::bit_cast<Words>(b);
        std::uint32_t differ = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            differ |= x[i] ^ y[i];
        }
        return differ == 0;
    } else {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
}

}  // namespace engine

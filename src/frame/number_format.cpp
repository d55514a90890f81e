#include "frame/number_format.hpp"

#include <atomic>
#include <mutex>
#include <utility>

namespace Core::Types {

namespace {

// Amounts may be formatted off the main thread, so the shared format is guarded.
std::mutex& FormatMutex() {
    static std::mutex mutex;
    return mutex;
}

NumberFormat& SharedFormat() {
    static NumberFormat format;
    return format;
}

}  // namespace

NumberFormat NumberFormat::Current() {
    thread_local NumberFormat copy;
    thread_local std::uint64_t copied = ~std::uint64_t{0};
    if (version_.load(std::memory_order_acquire) != copied) {
        std::lock_guard lock(FormatMutex());
        copy = SharedFormat();
        copied = version_.load(std::memory_order_relaxed);
    }
    return copy;
}

void NumberFormat::SetCurrent(NumberFormat format) {
    std::lock_guard lock(FormatMutex());
    SharedFormat() = std::move(format);
    version_.fetch_add(1, std::memory_order_release);
}

}  // namespace Core::Types

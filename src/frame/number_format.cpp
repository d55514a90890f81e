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

// Raised under the mutex after each change: a thread whose copy is of the latest version
// reads it without taking the lock (amounts are formatted many times a frame).
std::atomic<std::uint64_t>& SharedVersion() {
    static std::atomic<std::uint64_t> version{0};
    return version;
}

}  // namespace

NumberFormat NumberFormat::Current() {
    thread_local NumberFormat copy;
    thread_local std::uint64_t copied = ~std::uint64_t{0};
    if (SharedVersion().load(std::memory_order_acquire) != copied) {
        std::lock_guard lock(FormatMutex());
        copy = SharedFormat();
        copied = SharedVersion().load(std::memory_order_relaxed);
    }
    return copy;
}

void NumberFormat::SetCurrent(NumberFormat format) {
    std::lock_guard lock(FormatMutex());
    SharedFormat() = std::move(format);
    SharedVersion().fetch_add(1, std::memory_order_release);
}

std::uint64_t NumberFormat::Version() {
    return SharedVersion().load(std::memory_order_acquire);
}

}  // namespace Core::Types

#include "frame/number_format.hpp"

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
    std::lock_guard lock(FormatMutex());
    return SharedFormat();
}

void NumberFormat::SetCurrent(NumberFormat format) {
    std::lock_guard lock(FormatMutex());
    SharedFormat() = std::move(format);
}

}  // namespace Core::Types

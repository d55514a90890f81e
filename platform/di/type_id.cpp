/*
 * Turns a type's mangled name into readable text, falling back to the raw name when demangling
 * fails; the malloc'd buffer is freed automatically.
 */
#include "platform/di/type_id.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace di {

std::string TypeId::Name() const {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(index_.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(index_.name());
}

}  // namespace di

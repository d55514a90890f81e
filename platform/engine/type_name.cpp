#include "platform/engine/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace engine {

std::string TypeName(const std::type_info& type) {
    // Log lines name the class of every unit made; demangling is dear, so each is done once.
    // Keyed by the type_info's address, which hashes without reading the name: a class with
    // two type_info copies is only demangled once per copy.
    thread_local std::unordered_map<const std::type_info*, std::string> names;
    const auto [known, first] = names.try_emplace(&type);
    if (first) {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
        known->second = status == 0 && demangled ? std::string(demangled.get()) : type.name();
    }
    return known->second;
}

}  // namespace engine

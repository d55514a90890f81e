/*
 * Shortens a readable type name to its unqualified part in one left-to-right scan that tracks
 * bracket depth.
 */
#include "frame/simple_type_name.hpp"

#include <cstddef>

#include "platform/engine/type_name.hpp"

namespace Core {

std::string SimpleTypeName(const std::type_info& type) {
    const std::string full = engine::TypeName(type);
    // The last "::" outside template brackets ends the qualification.
    std::size_t start = 0;
    int depth = 0;
    // For "A::B<C::D>" the first "::" sets start to 3; the second sits at depth 1 and is passed
    // over, leaving "B<C::D>".
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

}  // namespace Core

#include "tavern/tasks/base/position_text.hpp"

#include <charconv>

namespace Core::Tasks {

namespace {

// Appends `value` rounded to two decimals. std::to_chars rounds the exact binary value to
// nearest, ties to even, as printf's "%.2f" does, at a fraction of printf's cost: workers log
// every move they start.
char* AppendFixed2(char* at, char* end, float value) {
    return std::to_chars(at, end, static_cast<double>(value), std::chars_format::fixed, 2).ptr;
}

}  // namespace

std::string PositionText(glm::vec3 position) {
    // A float below 2^128 has at most 39 whole digits: three of them with sign, point and
    // two decimals, and the separators, fit.
    char text[3 * 48 + 8];
    char* const end = text + sizeof text;
    char* at = text;
    *at++ = '(';
    at = AppendFixed2(at, end, position.x);
    *at++ = ',';
    *at++ = ' ';
    at = AppendFixed2(at, end, position.y);
    *at++ = ',';
    *at++ = ' ';
    at = AppendFixed2(at, end, position.z);
    *at++ = ')';
    return std::string(text, at);
}

}  // namespace Core::Tasks

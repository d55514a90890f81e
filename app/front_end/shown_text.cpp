/*
 * Replaces control bytes with '?' one byte at a time, and leaves UTF-8 text whole, since its
 * multi-byte sequences use only bytes from 0x80 up.
 */
#include "front_end/shown_text.hpp"

namespace tavern::app {

namespace {

bool IsControl(char c) {
    // Where char is signed, a byte such as 0xC3 is negative and without the cast would count as
    // below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

}  // namespace

std::string ShownText(const std::string& text, const std::string& indent) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        if (c == '\n') {
            shown += '\n';
            shown += indent;
        } else {
            shown += IsControl(c) ? '?' : c;
        }
    }
    return shown;
}

std::string ShownName(const std::string& name) {
    std::string shown = name;
    for (char& c : shown) {
        if (IsControl(c)) {
            c = '?';
        }
    }
    return shown;
}

}  // namespace tavern::app

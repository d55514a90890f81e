/*
 * Turns typed defaults into text and reads text back as the kind asked for. Since only text is
 * kept, a value may be read as another kind than it was given: the integer 1 becomes "1", which
 * also reads as true. Empty text skips parsing and yields zero or false, while other unreadable
 * text ends in ThrowNot.
 */
#include "platform/sdk/config_value.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace sdk {

namespace {

template <class T>
bool ParseWhole(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Both tests are needed: from_chars stops at the first character it cannot use, so "12ab"
    // gives 12 without an error but leaves `ptr` short of `end`. A number out of range sets `ec`.
    return ec == std::errc{} && ptr == end;
}

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

ConfigValue::ConfigValue(std::string key, std::string text, ValueSource source)
    : key_(std::move(key)), text_(std::move(text)), source_(source) {}

std::string ConfigValue::TextOf(const ConfigDefault& value) {
    struct Visitor {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(double number) const {
            char buffer[64];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
            // to_chars writes no terminating zero, so the length comes from `result.ptr`. It gives
            // the shortest text that reads back the same: 5.0 becomes "5", which LongValue
            // accepts, and 2.5 becomes "2.5", which it refuses.
            return std::string(buffer, result.ptr);
        }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(const std::vector<std::uint8_t>& bytes) const {
            return std::string(bytes.begin(), bytes.end());
        }
    };
    return std::visit(Visitor{}, value);
}

std::int64_t ConfigValue::LongValue() const {
    std::int64_t value = 0;
    if (!text_.empty() && !ParseWhole(text_, value)) {
        ThrowNot("a 64-bit integer");
    }
    return value;
}

bool ConfigValue::BooleanValue() const {
    const std::string lowered = Lowered(text_);
    if (lowered == "true" || lowered == "1") {
        return true;
    }
    if (lowered.empty() || lowered == "false" || lowered == "0") {
        return false;
    }
    ThrowNot("a boolean");
}

double ConfigValue::DoubleValue() const {
    double value = 0.0;
    if (!text_.empty() && !ParseWhole(text_, value)) {
        ThrowNot("a number");
    }
    return value;
}

std::vector<std::uint8_t> ConfigValue::ByteArrayValue() const {
    return std::vector<std::uint8_t>(text_.begin(), text_.end());
}

void ConfigValue::ThrowNot(const char* kind) const {
    throw ConfigValueError("Remote config value of \"" + key_ + "\" is not " + kind + ": \"" +
                           text_ + "\".");
}

}  // namespace sdk

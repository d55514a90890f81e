#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

/// A remote-config value could not be read as the kind asked for; the message names the key.
class ConfigValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A default given to the remote configuration, stored as its text form.
using ConfigDefault =
    std::variant<std::string, std::int64_t, double, bool, std::vector<std::uint8_t>>;

/// Where the active value of a key comes from: nowhere (an empty text), the defaults, or the
/// last activated fetch.
enum class ValueSource { Static, Default, Remote };

/// The active value of one remote-config key, held as text and read as the kind the caller
/// asks for. An empty text reads as 0, 0.0 and false; any other text that is not of the kind
/// raises ConfigValueError.
class ConfigValue {
public:
    ConfigValue(std::string key, std::string text, ValueSource source);

    /// The text form a default is stored as: decimal numbers, "true"/"false", raw bytes.
    static std::string TextOf(const ConfigDefault& value);

    const std::string& key() const { return key_; }
    ValueSource source() const { return source_; }

    const std::string& StringValue() const { return text_; }
    std::int64_t LongValue() const;
    /// "true" and "1" are true, "false" and "0" false, letters in any case.
    bool BooleanValue() const;
    double DoubleValue() const;
    std::vector<std::uint8_t> ByteArrayValue() const;

private:
    [[noreturn]] void ThrowNot(const char* kind) const;

    std::string key_;
    std::string text_;
    ValueSource source_;
};

}  // namespace sdk

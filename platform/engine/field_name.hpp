#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The name a `Fields` gives a field. A name known while compiling (a literal, or an array of
/// static storage) lasts as long as the program, so a copy may keep it by address and a
/// visitor may match it by address; a name built at run time is only borrowed for the visit.
class FieldName {
public:
    constexpr FieldName() = default;
    /// Taken only while compiling, so an array of automatic storage cannot pass for a literal.
    /// Implicit, as every other form: `Fields` passes names as it would pass a string_view.
    template <std::size_t N>
    consteval FieldName(const char (&text)[N]) : text_(text), lasting_(true) {}
    FieldName(std::string_view text) : text_(text), lasting_(false) {}
    FieldName(const std::string& text) : text_(text), lasting_(false) {}

    constexpr std::string_view view() const { return text_; }
    constexpr operator std::string_view() const { return text_; }
    /// True when the characters outlive every visit.
    constexpr bool lasting() const { return lasting_; }
    constexpr bool empty() const { return text_.empty(); }

private:
    std::string_view text_;
    // No name at all (a list item's) needs keeping either.
    bool lasting_ = true;
};

/// Equal names; a name kept by address is matched without reading its characters.
inline bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.data() == b.data() || a == b);
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/json_form.hpp"

namespace Storage {

// The values of one saved record, parsed and not yet read into their stored forms, as an
// entry's value check sees them. A value the game could never have produced either makes the
// file corrupt (JsonFormError naming component and field: a negative count, an amount that is
// not finite) or, where content may have lowered a cap since the file was written, is held at
// the cap and counted for one warning per entry and field.
class RecordValues {
public:
    // `slots` has one parsed text per stored component (nullopt where the record has none),
    // named by `names`; a simple model's record has one slot named "".
    RecordValues(std::string_view entry, std::vector<std::optional<Json>>& slots,
                 const std::vector<std::string>& names, const JsonSettings& settings,
                 std::map<std::string, std::int64_t>& held);

    const JsonSettings& Settings() const { return _settings; }
    // The component's text when it is a JSON string (an asset component's identifier).
    const std::string* Text(std::string_view component) const;
    // The field's value when it is a number; nullptr when the record lacks it.
    Json* Number(std::string_view component, std::string_view path);

    // Each named integer field is 0 or more.
    void NotNegative(std::string_view component, std::initializer_list<std::string_view> fields);
    // Each named number is finite (and at most `largest`).
    void Finite(std::string_view component, std::initializer_list<std::string_view> fields,
                double largest = -1);
    // An integer field above `cap` is held at it.
    void AtMost(std::string_view component, std::string_view field, std::int64_t cap);
    // Every member value of an object field is an integer of 0 or more.
    void MembersNotNegative(std::string_view component, std::string_view field);

private:
    Json* Slot(std::string_view component);
    [[noreturn]] void Corrupt(std::string_view component, std::string_view field,
                              const std::string& why) const;

    std::string_view _entry;
    std::vector<std::optional<Json>>& _slots;
    const std::vector<std::string>& _names;
    const JsonSettings& _settings;
    std::map<std::string, std::int64_t>& _held;
};

}  // namespace Storage

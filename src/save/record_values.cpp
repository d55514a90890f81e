/*
 * Checks the parsed values of one record in place, before they are read into their stored forms.
 * Each check looks up its value in the caller's slots, through Number or through Slot and Member,
 * and does nothing when the value is missing or of another kind. A bad value ends in Corrupt,
 * which throws; a value above its cap is overwritten in the slot. The object only refers to the
 * slots, names and counters, so they must outlive it.
 */
#include "save/record_values.hpp"

#include <cmath>
#include <sstream>

namespace Storage {
namespace {

std::string Shown(const Json& value) {
    return value.dump();
}

// "Price.Amount" -> the member Amount of the member Price.
Json* Member(Json& object, std::string_view path) {
    Json* at = &object;
    // For "Price.Amount" the first round steps into Price and leaves "Amount"; the second finds no
    // dot, steps into Amount and leaves nothing. An empty path returns the object itself.
    while (!path.empty()) {
        const std::size_t dot = path.find('.');
        const std::string name(path.substr(0, dot));
        if (!at->is_object()) {
            return nullptr;
        }
        auto found = at->find(name);
        if (found == at->end()) {
            return nullptr;
        }
        at = &*found;
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return at;
}

}  // namespace

RecordValues::RecordValues(std::string_view entry, std::vector<std::optional<Json>>& slots,
                           const std::vector<std::string>& names, const JsonSettings& settings,
                           std::map<std::string, std::int64_t>& held)
    : _entry(entry), _slots(slots), _names(names), _settings(settings), _held(held) {}

Json* RecordValues::Slot(std::string_view component) {
    for (std::size_t k = 0; k < _names.size() && k < _slots.size(); ++k) {
        if (_names[k] == component && _slots[k].has_value()) {
            return &*_slots[k];
        }
    }
    return nullptr;
}

const std::string* RecordValues::Text(std::string_view component) const {
    for (std::size_t k = 0; k < _names.size() && k < _slots.size(); ++k) {
        if (_names[k] == component && _slots[k].has_value() && _slots[k]->is_string()) {
            return _slots[k]->get_ptr<const std::string*>();
        }
    }
    return nullptr;
}

// The pointer leads into the slot itself, so a write through it changes what is later read from
// the slot. An empty path means the slot's whole value is the number.
Json* RecordValues::Number(std::string_view component, std::string_view path) {
    Json* slot = Slot(component);
    if (slot == nullptr) {
        return nullptr;
    }
    Json* value = path.empty() ? slot : Member(*slot, path);
    return value != nullptr && value->is_number() ? value : nullptr;
}

void RecordValues::Corrupt(std::string_view component, std::string_view field,
                           const std::string& why) const {
    std::string where(component);
    if (!field.empty()) {
        where += (where.empty() ? "" : ".") + std::string(field);
    }
    throw JsonFormError(where + ": " + why);
}

void RecordValues::NotNegative(std::string_view component,
                               std::initializer_list<std::string_view> fields) {
    for (std::string_view field : fields) {
        const Json* value = Number(component, field);
        // is_number_integer also holds for unsigned values. Those are excluded first, because one
        // above the int64 range would turn negative in get<std::int64_t>.
        if (value != nullptr && value->is_number_integer() && !value->is_number_unsigned() &&
            value->get<std::int64_t>() < 0) {
            Corrupt(component, field, Shown(*value) + " is negative");
        }
    }
}

void RecordValues::Finite(std::string_view component,
                          std::initializer_list<std::string_view> fields, double largest) {
    for (std::string_view field : fields) {
        const Json* value = Number(component, field);
        if (value == nullptr) {
            continue;
        }
        const double number = value->get<double>();
        if (!std::isfinite(number)) {
            Corrupt(component, field, "the amount is not finite");
        }
        // The default of -1 switches this limit off. It applies to both signs: with a limit of
        // 100, -150 is refused like 150.
        if (largest >= 0 && std::fabs(number) > largest) {
            std::ostringstream text;
            text << Shown(*value) << " is beyond " << largest << ", more than the game reaches";
            Corrupt(component, field, text.str());
        }
    }
}

void RecordValues::AtMost(std::string_view component, std::string_view field, std::int64_t cap) {
    Json* value = Number(component, field);
    if (value == nullptr || !value->is_number_integer()) {
        return;
    }
    // Unsigned values are compared as unsigned, so a huge one is not mistaken for a negative
    // number below the cap. This needs a cap of 0 or more: a negative one would become huge in the
    // cast.
    const bool above = value->is_number_unsigned()
                           ? value->get<std::uint64_t>() > static_cast<std::uint64_t>(cap)
                           : value->get<std::int64_t>() > cap;
    if (above) {
        *value = cap;
        ++_held[std::string(_entry) + "." + std::string(component) + "." + std::string(field)];
    }
}

void RecordValues::MembersNotNegative(std::string_view component, std::string_view field) {
    Json* slot = Slot(component);
    Json* object = slot != nullptr ? Member(*slot, field) : nullptr;
    if (object == nullptr || !object->is_object()) {
        return;
    }
    for (const auto& [name, value] : object->items()) {
        if (value.is_number_integer() && !value.is_number_unsigned() &&
            value.get<std::int64_t>() < 0) {
            Corrupt(component, std::string(field) + "." + name, Shown(value) + " is negative");
        }
    }
}

}  // namespace Storage

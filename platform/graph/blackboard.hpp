#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/graph/value_types.hpp"

namespace graph {

/// Named, typed variables of one owner; they outlive graph switches, so a value written by
/// the host before a graph starts is what that graph's bound parameters read. A variable
/// keeps the kind it was first given; a value that went stale (an entity destroyed since it
/// was written) reads as the kind's empty value.
class Blackboard {
    struct Slot;

public:
    Blackboard() = default;
    // Readers keep the places of variables (see `Locate`): a blackboard stays where it is.
    Blackboard(const Blackboard&) = delete;
    Blackboard& operator=(const Blackboard&) = delete;

    /// Where a variable lives: it stays valid for the blackboard's life, since variables are
    /// never removed, so a reader may look a name up once and keep the place.
    using Place = const Slot*;

    bool Has(std::string_view name) const;
    /// The variable's C++ type, or none.
    std::optional<std::type_index> TypeOf(std::string_view name) const;

    std::optional<float> GetFloat(std::string_view name) const { return Get<float>(name); }
    /// Creates the variable when it is missing.
    void SetFloat(std::string_view name, float value) { Set<float>(name, value); }
    /// Adds the variable with `value` only when missing; returns whether it was added.
    bool AddFloat(std::string_view name, float value);

    /// Adds a variable of `kind` holding `value` only when missing; returns whether it was
    /// added. A variable that is there with another type is left alone (false).
    bool Declare(std::string_view name, std::shared_ptr<const ValueType> kind, std::any value);

    /// The value, or none when the variable is missing or of another type.
    template <class T>
    std::optional<T> Get(std::string_view name) const {
        const std::any* value = Find(name);
        if (value == nullptr || value->type() != typeid(T)) {
            return std::nullopt;
        }
        return std::any_cast<const T&>(*value);
    }
    /// The value as stored (stale values read empty); null when the variable is missing.
    const std::any* Find(std::string_view name) const {
        const Place place = Locate(name);
        return place != nullptr ? &ValueAt(place) : nullptr;
    }
    /// The variable's place, null when it is missing.
    Place Locate(std::string_view name) const;
    /// The value at a place `Locate` gave (stale values read empty).
    static const std::any& ValueAt(Place place);

    /// Creates the variable when it is missing; std::logic_error when it holds another type.
    template <class T>
    void Set(std::string_view name, T value) {
        Store(name, std::any(std::move(value)));
    }
    void Store(std::string_view name, std::any value);

private:
    struct Slot {
        std::any value;
        std::shared_ptr<const ValueType> kind;  // null for variables the host made untyped
        std::uint64_t stamp = 0;
    };

    std::map<std::string, Slot, std::less<>> slots_;
};

}  // namespace graph

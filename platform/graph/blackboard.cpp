/*
 * Stores named values of mixed types, each with an optional kind and the stamp that kind gave the
 * value when it was stored. ValueAt takes the stamp afresh and, when it differs, returns the
 * kind's empty value, so a stale value is hidden but not erased. Store refuses a value of another
 * type.
 */
#include "platform/graph/blackboard.hpp"

#include <utility>

namespace graph {

namespace {

std::uint64_t StampOf(const ValueType* kind, const std::any& value) {
    return kind != nullptr && kind->stamp ? kind->stamp(value) : 0;
}

}  // namespace

bool Blackboard::Has(std::string_view name) const {
    return slots_.find(name) != slots_.end();
}

std::optional<std::type_index> Blackboard::TypeOf(std::string_view name) const {
    auto it = slots_.find(name);
    if (it == slots_.end()) {
        return std::nullopt;
    }
    return std::type_index(it->second.value.type());
}

bool Blackboard::AddFloat(std::string_view name, float value) {
    if (Has(name)) {
        return false;
    }
    slots_.emplace(std::string(name), Slot{std::any(value), nullptr, 0});
    return true;
}

bool Blackboard::Declare(std::string_view name, std::shared_ptr<const ValueType> kind,
                         std::any value) {
    auto it = slots_.find(name);
    if (it != slots_.end()) {
        // A variable the host wrote untyped before the graph came gets the graph's kind, so
        // its values go stale like any other of that kind.
        if (it->second.kind == nullptr && kind != nullptr &&
            std::type_index(it->second.value.type()) == kind->type) {
            it->second.kind = std::move(kind);
            it->second.stamp = StampOf(it->second.kind.get(), it->second.value);
        }
        return false;
    }
    // Worked out before the slot is built, because building it moves both the value and the kind
    // away.
    const std::uint64_t stamp = StampOf(kind.get(), value);
    slots_.emplace(std::string(name), Slot{std::move(value), std::move(kind), stamp});
    return true;
}

// Gives nullptr for an unknown name. ValueAt dereferences the place unchecked, so test it first.
Blackboard::Place Blackboard::Locate(std::string_view name) const {
    auto it = slots_.find(name);
    return it == slots_.end() ? nullptr : &it->second;
}

const std::any& Blackboard::ValueAt(Place place) {
    const Slot& slot = *place;
    if (slot.kind != nullptr && slot.kind->stamp && slot.kind->stamp(slot.value) != slot.stamp) {
        return slot.kind->empty;
    }
    return slot.value;
}

void Blackboard::Store(std::string_view name, std::any value) {
    auto it = slots_.find(name);
    if (it == slots_.end()) {
        slots_.emplace(std::string(name), Slot{std::move(value), nullptr, 0});
        return;
    }
    Slot& slot = it->second;
    // Compares the exact types held, with no conversion: an int written to a float variable
    // throws, and the old value stays.
    if (slot.value.type() != value.type()) {
        throw std::logic_error("blackboard variable \"" + std::string(name) + "\" holds " +
                               (slot.kind != nullptr ? slot.kind->name : "another type") +
                               ", not the value written to it");
    }
    slot.value = std::move(value);
    // The new value needs its own stamp; with the old one ValueAt could take it for stale.
    slot.stamp = StampOf(slot.kind.get(), slot.value);
}

}  // namespace graph

/*
 * Fills, replaces and empties an entity's component slots, tracks its owners and reports changes
 * to the context. AddInternal and RemoveInternal write the slot before notifying the context, so
 * listeners find the entity in its new state. Removed or replaced records go to the pool of their
 * index, from which CreateComponent reuses them. Destroy disables the entity, empties its slots
 * and then tells the context, and the last release of a disabled entity is reported separately.
 */
#include "platform/ecs/entity.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/ecs/context_base.hpp"
#include "platform/ecs/errors.hpp"

namespace ecs {

const ContextInfo& Entity::contextInfo() const {
    return context_->contextInfo();
}

ComponentStore& Entity::store() const {
    return context_->store_;
}

// An empty span gives true here and false in HasAnyComponent. An out-of-range index counts as a
// missing component, since HasComponent checks the bounds.
bool Entity::HasComponents(std::span<const int> indices) const {
    return std::all_of(indices.begin(), indices.end(),
                       [this](int index) { return HasComponent(index); });
}

bool Entity::HasAnyComponent(std::span<const int> indices) const {
    return std::any_of(indices.begin(), indices.end(),
                       [this](int index) { return HasComponent(index); });
}

// The index check comes first, so a bad index surfaces as std::out_of_range and only a valid but
// empty slot as a missing component.
void Entity::ThrowMissing(int index) const {
    CheckIndex(index);
    throw EntityDoesNotHaveComponentException(
        "Cannot get component '" + ComponentName(index) + "' from " + ToString() +
            ": the entity does not have it.",
        "Check that the entity has the component before getting it.");
}

std::vector<int> Entity::GetComponentIndices() const {
    std::vector<int> indices;
    for (int i = 0; i < slotCount_; ++i) {
        if (slots_[i] != nullptr) {
            indices.push_back(i);
        }
    }
    return indices;
}

std::vector<IComponent*>& Entity::GetComponentPool(int index) const {
    return store().pool(index);
}

void Entity::AddComponent(int index, IComponent* component) {
    CheckIndex(index);
    CheckEnabled("add", index);
    if (slots_[index] != nullptr) {
        throw EntityAlreadyHasComponentException(
            "Cannot add component '" + ComponentName(index) + "' to " + ToString() +
                ": the entity already has it.",
            "Check that the entity lacks the component before adding it, or replace it.");
    }
    // Tested after the occupied check: nullptr on a filled slot still throws, while on an empty
    // slot it does nothing.
    if (component != nullptr) {
        AddInternal(index, component);
    }
}

void Entity::ReplaceComponent(int index, IComponent* component) {
    CheckIndex(index);
    CheckEnabled("replace", index);
    IComponent* previous = slots_[index];
    if (previous == nullptr) {
        if (component != nullptr) {
            AddInternal(index, component);
        }
        return;
    }
    if (component == nullptr) {
        RemoveInternal(index);
        return;
    }
    slots_[index] = component;
    // The displaced record joins the pool only after the listeners saw it, also when one throws.
    try {
        context_->ComponentReplaced(*this, index, previous, component);
    } catch (...) {
        // A record replaced by itself is still in the slot, so pooling it would let
        // CreateComponent hand out a record in use.
        if (previous != component) {
            store().poolAt(index).push_back(previous);
        }
        throw;
    }
    if (previous != component) {
        store().poolAt(index).push_back(previous);
    }
}

void Entity::RemoveComponent(int index) {
    CheckIndex(index);
    CheckEnabled("remove", index);
    if (slots_[index] == nullptr) {
        throw EntityDoesNotHaveComponentException(
            "Cannot remove component '" + ComponentName(index) + "' from " + ToString() +
                ": the entity does not have it.",
            "Check that the entity has the component before removing it.");
    }
    RemoveInternal(index);
}

// Has no enabled check, because Destroy calls it after clearing the flag. A throwing listener does
// not stop the loop; the first error is rethrown once the remaining slots are done.
void Entity::RemoveAllComponents() {
    std::exception_ptr error;
    for (int i = 0; i < slotCount_; ++i) {
        if (slots_[i] != nullptr) {
            try {
                RemoveInternal(i);
            } catch (...) {
                if (!error) {
                    error = std::current_exception();
                }
            }
        }
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

void Entity::Destroy() {
    if (!enabled_) {
        throw EntityIsAlreadyDestroyedException(
            "Cannot destroy " + ToString() + ": it has already been destroyed.",
            "Destroy an entity only once; check isEnabled() when holding it across frames.");
    }
    // Disabled first, so listeners of the removals cannot add to a dying entity.
    enabled_ = false;
    // Held back so that the context hears of the destruction even when a removal listener throws.
    std::exception_ptr error;
    try {
        RemoveAllComponents();
    } catch (...) {
        error = std::current_exception();
    }
    context_->EntityDestroyed(*this);
    if (error) {
        std::rethrow_exception(error);
    }
}

void Entity::RetainSlow(const void* owner) {
    if (IsRetainedBy(owner)) {
        throw EntityIsAlreadyRetainedByOwnerException(
            "Cannot retain " + ToString() + ": the owner already retains it.",
            "Retain an entity only once per owner.");
    }
    if (ownerCount_ < kInlineOwners) {
        owners_[ownerCount_++] = owner;
        return;
    }
    // The list is kept once made, even when it empties again, so code that asks about overflow
    // owners tests both the pointer and empty().
    if (!moreOwners_) {
        moreOwners_ = std::make_unique<std::vector<const void*>>();
    }
    moreOwners_->push_back(owner);
}

void Entity::ReleaseSlow(const void* owner) {
    // With A and B inline and C in the overflow list, releasing A moves C into A's place, so the
    // count drops from 3 to 2 and both inline places stay filled.
    const void** inlineEnd = owners_ + ownerCount_;
    const void** held = std::find(owners_, inlineEnd, owner);
    const bool more = moreOwners_ && !moreOwners_->empty();
    if (held != inlineEnd) {
        // The inline places stay filled while further owners wait in the overflow list.
        if (more) {
            *held = moreOwners_->back();
            moreOwners_->pop_back();
        } else {
            *held = owners_[--ownerCount_];
        }
    } else {
        auto it = more ? std::find(moreOwners_->begin(), moreOwners_->end(), owner)
                       : std::vector<const void*>::iterator();
        if (!more || it == moreOwners_->end()) {
            throw EntityIsNotRetainedByOwnerException(
                "Cannot release " + ToString() + ": the owner does not retain it.",
                "Release an entity only with an owner that retained it.");
        }
        *it = moreOwners_->back();
        moreOwners_->pop_back();
    }
    // Dropping to zero owners means nothing while the entity is enabled; the context is told only
    // once Destroy has cleared the flag.
    if (retainCount() == 0 && !enabled_) {
        ReleasedLast();
    }
}

void Entity::ReleasedLast() {
    context_->EntityReleased(*this);
}

// Needs moreOwners_ to exist, which IsRetainedBy checks before calling.
bool Entity::IsRetainedByMore(const void* owner) const {
    return std::find(moreOwners_->begin(), moreOwners_->end(), owner) != moreOwners_->end();
}

std::string Entity::ToString() const {
    std::string text = "Entity_" + std::to_string(creationIndex_);
    // An entity without a context still prints: a default-constructed one gives "Entity_-1".
    if (context_ != nullptr) {
        text += " of " + context_->name();
    }
    return text;
}

void Entity::CheckIndex(int index) const {
    // The casts fold two tests into one: with a 32-bit unsigned, -1 becomes 4294967295, which is
    // above any slot count.
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(slotCount_)) {
        throw std::out_of_range("Component index " + std::to_string(index) +
                                " is out of range for " + ToString() + ".");
    }
}

void Entity::CheckEnabled(const char* action, int index) const {
    if (!enabled_) {
        throw EntityIsNotEnabledException(std::string("Cannot ") + action + " component '" +
                                              ComponentName(index) + "' of " + ToString() +
                                              ": the entity has been destroyed.",
                                          "Check isEnabled() before changing an entity that "
                                          "may have been destroyed.");
    }
}

// Returns a reference, hence the static fallback. An index past the end of the name list reads as
// "?".
const std::string& Entity::ComponentName(int index) const {
    static const std::string unknown = "?";
    const auto& names = context_->contextInfo().componentNames;
    return static_cast<std::size_t>(index) < names.size() ? names[static_cast<std::size_t>(index)]
                                                          : unknown;
}

// If a listener throws, the component stays in its slot and the error goes on to the caller.
void Entity::AddInternal(int index, IComponent* component) {
    slots_[index] = component;
    context_->ComponentAdded(*this, index, component);
}

// Expects a filled slot. The old record is pooled only after the notification, on both paths, so a
// listener creating a component of this index cannot be given the record being reported.
void Entity::RemoveInternal(int index) {
    IComponent* previous = slots_[index];
    slots_[index] = nullptr;
    try {
        context_->ComponentRemoved(*this, index, previous);
    } catch (...) {
        store().poolAt(index).push_back(previous);
        throw;
    }
    store().poolAt(index).push_back(previous);
}

std::ostream& operator<<(std::ostream& out, const Entity& entity) {
    return out << entity.ToString();
}

}  // namespace ecs

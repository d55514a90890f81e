#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "platform/ecs/component.hpp"
#include "platform/ecs/component_store.hpp"

namespace ecs {

class ContextBase;

// An entity: a fixed array of component slots, a creation index, an enabled flag and the set of
// owners that retain it. Entities are made, reused and freed only by their context.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    int creationIndex() const { return creationIndex_; }
    bool isEnabled() const { return enabled_; }
    int totalComponents() const { return slotCount_; }
    const ContextInfo& contextInfo() const;

    bool HasComponent(int index) const {
        return static_cast<unsigned>(index) < static_cast<unsigned>(slotCount_) &&
               slots_[index] != nullptr;
    }
    bool HasComponents(std::span<const int> indices) const;
    bool HasAnyComponent(std::span<const int> indices) const;

    // The record in slot index; EntityDoesNotHaveComponentException when the slot is empty.
    IComponent* GetComponent(int index) const {
        if (HasComponent(index)) {
            return slots_[index];
        }
        ThrowMissing(index);
    }
    // Filled slots in index order.
    std::vector<int> GetComponentIndices() const;

    // A record for slot index: the top of the slot's pool (it keeps its old field values), else
    // a new default record owned by the context.
    template <class T>
    T* CreateComponent(int index) {
        return store().Create<T>(index);
    }
    // The context's pool of spare records for slot index, shared by all its entities.
    std::vector<IComponent*>& GetComponentPool(int index) const;

    void AddComponent(int index, IComponent* component);
    // Acts as add when the slot is empty; nullptr on a filled slot removes, on an empty one
    // does nothing. Groups holding the entity see removed(old), added(new), updated(old, new).
    void ReplaceComponent(int index, IComponent* component);
    void RemoveComponent(int index);
    void RemoveAllComponents();
    // Removes every component (each as a remove) and ends the entity's life in its context.
    void Destroy();

    // An owner retains an entity at most once; the first two owners sit in the entity itself.
    void Retain(const void* owner) {
        if (ownerCount_ < kInlineOwners && (ownerCount_ == 0 || owners_[0] != owner)) {
            owners_[ownerCount_++] = owner;
        } else {
            RetainSlow(owner);
        }
    }
    void Release(const void* owner) {
        if (ownerCount_ == 1 && owners_[0] == owner) {
            ownerCount_ = 0;
            if (!enabled_) {
                ReleasedLast();
            }
        } else {
            ReleaseSlow(owner);
        }
    }
    int retainCount() const {
        return ownerCount_ + (moreOwners_ ? static_cast<int>(moreOwners_->size()) : 0);
    }
    bool IsRetainedBy(const void* owner) const {
        for (int i = 0; i < ownerCount_; ++i) {
            if (owners_[i] == owner) {
                return true;
            }
        }
        return moreOwners_ && IsRetainedByMore(owner);
    }

    // "Entity_3 of Game".
    std::string ToString() const;

private:
    friend class ContextBase;

    ComponentStore& store() const;
    [[noreturn]] void ThrowMissing(int index) const;
    void CheckIndex(int index) const;
    void CheckEnabled(const char* action, int index) const;
    const std::string& ComponentName(int index) const;
    void AddInternal(int index, IComponent* component);
    void RemoveInternal(int index);
    bool IsRetainedByMore(const void* owner) const;
    void RetainSlow(const void* owner);
    void ReleaseSlow(const void* owner);
    void ReleasedLast();

    static constexpr int kInlineOwners = 2;

    // Kept to one cache line, since group iteration touches every member.
    ContextBase* context_ = nullptr;
    IComponent** slots_ = nullptr;  // totalComponents() entries, held by the context
    // Owners past the first two; only made when a third owner comes.
    std::unique_ptr<std::vector<const void*>> moreOwners_;
    const void* owners_[kInlineOwners] = {nullptr, nullptr};
    int creationIndex_ = -1;
    int slotCount_ = 0;
    std::uint32_t livePosition_ = 0;  // the entity's place in its context's list of live ones
    bool enabled_ = false;
    std::uint8_t ownerCount_ = 0;  // owners held in owners_
};

std::ostream& operator<<(std::ostream& out, const Entity& entity);

}  // namespace ecs

/*
 * Keeps a context's entities, groups and indices in step. An entity object is attached once, then
 * activated each time it is handed out; destroying it blanks its place in live_ and, once nothing
 * retains it, queues it in reusable_ for a later creation. Component changes go only to the groups
 * listed for that slot in groupsForIndex_, while FindGroup looks a group up by matcher in
 * groupTable_. Both tables hold bare pointers to groups that groups_ owns.
 */
#include "platform/ecs/context_base.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/ecs/errors.hpp"

namespace ecs {

namespace {

// Runs fn for every group interested in a slot. Every group is brought up to date even when a
// listener of one throws; the first error follows afterwards. Indexed, because a listener may
// create groups meanwhile (a new group is already filled, so visiting it again is harmless).
template <class Fn>
void ForEachGroup(const std::vector<GroupBase*>& groups, Fn&& fn) {
    // One guard around the loop, resuming with the next group after a throw.
    std::exception_ptr error;
    // Declared outside the try and advanced before fn runs, so after a throw the outer loop goes
    // on with the group behind the failing one instead of repeating it.
    std::size_t next = 0;
    while (next < groups.size()) {
        try {
            while (next < groups.size()) {
                fn(*groups[next++]);
            }
        } catch (...) {
            if (!error) {
                error = std::current_exception();
            }
        }
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

}  // namespace

ContextBase::ContextBase(int totalComponents, int startCreationIndex, ContextInfo info)
    : totalComponents_(totalComponents),
      nextCreationIndex_(startCreationIndex),
      info_(std::move(info)),
      lifetime_(std::make_shared<int>(0)),
      store_(totalComponents),
      groupsForIndex_(static_cast<std::size_t>(totalComponents)) {}

ContextBase::~ContextBase() {
    // Expired first: records freed below may hold retains on this context's entities, which
    // are already gone and must not be released.
    lifetime_.reset();
    // Indices unsubscribe from groups, so they go before the groups and entities they watch.
    indices_.clear();
    groupTable_.clear();
    groups_.clear();
}

void ContextBase::AddEntityIndex(std::unique_ptr<IEntityIndex> index) {
    const std::string name = index->name();
    // Claims the name with an empty entry first; a duplicate throws with the existing index
    // untouched, and the rejected one is freed with the parameter.
    auto [it, added] = indices_.try_emplace(name, nullptr);
    if (!added) {
        throw ContextEntityIndexDoesAlreadyExistException(
            "Cannot add entity index '" + name + "' to context '" + info_.name +
                "': an index with that name already exists.",
            "Give every entity index of a context its own name.");
    }
    it->second = std::move(index);
}

IEntityIndex& ContextBase::GetEntityIndex(std::string_view name) {
    auto it = indices_.find(std::string(name));
    if (it == indices_.end()) {
        throw ContextEntityIndexDoesNotExistException(
            "Cannot get entity index '" + std::string(name) + "' from context '" + info_.name +
                "': no index with that name exists.",
            "Add the entity index to the context before looking it up.");
    }
    return *it->second;
}

void ContextBase::DestroyAllEntities() {
    // Works on a copy because destroying an entity writes to live_, and code that runs meanwhile
    // may create entities and so grow or compact it. The isEnabled check skips entities already
    // destroyed along the way.
    std::vector<Entity*> alive;
    alive.reserve(static_cast<std::size_t>(liveCount_));
    for (Entity* entity : live_) {
        if (entity != nullptr) {
            alive.push_back(entity);
        }
    }
    for (Entity* entity : alive) {
        if (entity->isEnabled()) {
            entity->Destroy();
        }
    }
}

Entity* ContextBase::TakeReusableEntity() {
    if (reusable_.empty()) {
        return nullptr;
    }
    Entity* entity = reusable_.back();
    reusable_.pop_back();
    return entity;
}

void ContextBase::AttachEntity(Entity& entity) {
    entity.context_ = this;
    entity.slotCount_ = totalComponents_;
    // Without components no slots are requested: New(0) on an arena that has no chunk yet would
    // call back() on an empty vector.
    if (totalComponents_ > 0) {
        entity.slots_ = slotArena_.New(static_cast<std::size_t>(totalComponents_));
    }
}

void ContextBase::ActivateEntity(Entity& entity) {
    entity.creationIndex_ = nextCreationIndex_++;
    entity.enabled_ = true;
    // Drops the blanks once they outnumber the live entries and exceed 16: with 40 places, 20 dead
    // ones stay, but 21 shrink the list to 19. Order is kept, and each livePosition_ is rewritten
    // because EntityDestroyed uses it to find the place to blank.
    if (deadSlots_ > 16 && deadSlots_ * 2 > live_.size()) {
        std::size_t kept = 0;
        for (Entity* alive : live_) {
            if (alive != nullptr) {
                alive->livePosition_ = static_cast<std::uint32_t>(kept);
                live_[kept++] = alive;
            }
        }
        live_.resize(kept);
        deadSlots_ = 0;
    }
    entity.livePosition_ = static_cast<std::uint32_t>(live_.size());
    live_.push_back(&entity);
    ++liveCount_;
    ++entitiesVersion_;
}

namespace {

// The multiplication spreads similar hashes apart. The mask must be a power of two minus one, so
// that the result covers exactly the table's positions.
std::size_t TableStart(std::size_t hash, std::size_t mask) {
    return static_cast<std::size_t>((hash * 0x9e3779b97f4a7c15ULL) >> 32) & mask;
}

}  // namespace

GroupBase* ContextBase::FindGroup(const Matcher& matcher) const {
    if (groupTable_.empty()) {
        return nullptr;
    }
    const std::size_t mask = groupTable_.size() - 1;
    const std::size_t hash = matcher.Hash();
    // Probes entry by entry, wrapping at the end. The loop ends because AddGroup keeps the table
    // at most half full, so a free entry always exists.
    for (std::size_t at = TableStart(hash, mask);; at = (at + 1) & mask) {
        GroupBase* group = groupTable_[at];
        if (group == nullptr) {
            return nullptr;
        }
        if (group->matcher().Hash() == hash && group->matcher() == matcher) {
            return group;
        }
    }
}

void ContextBase::PlaceGroup(GroupBase& group) {
    const std::size_t mask = groupTable_.size() - 1;
    std::size_t at = TableStart(group.matcher().Hash(), mask);
    while (groupTable_[at] != nullptr) {
        at = (at + 1) & mask;
    }
    groupTable_[at] = &group;
}

GroupBase& ContextBase::AddGroup(std::unique_ptr<GroupBase> group) {
    GroupBase& added = *group;
    // Existing entities are taken in before the group is listed for its slots, so later component
    // changes meet a group that is already complete.
    for (Entity* entity : live_) {
        if (entity != nullptr) {
            added.HandleEntitySilently(entity);
        }
    }
    for (int index : added.matcher().indices()) {
        groupsForIndex_.at(static_cast<std::size_t>(index)).push_back(&added);
    }
    groups_.push_back(std::move(group));
    // Starts at 16 entries and doubles when more than half would be used: the ninth group makes 18
    // > 16 and grows the table to 32. Positions depend on the mask, so every group is placed
    // afresh, including the new one, which is already in groups_.
    if (groups_.size() * 2 > groupTable_.size()) {
        groupTable_.assign(std::max<std::size_t>(16, groupTable_.size() * 2), nullptr);
        for (const std::unique_ptr<GroupBase>& each : groups_) {
            PlaceGroup(*each);
        }
    } else {
        PlaceGroup(added);
    }
    return added;
}

void ContextBase::ComponentAdded(Entity& entity, int index, IComponent* component) {
    ForEachGroup(groupsForIndex_[static_cast<std::size_t>(index)],
                 [&](GroupBase& group) { group.HandleEntity(&entity, index, component); });
}

void ContextBase::ComponentRemoved(Entity& entity, int index, IComponent* component) {
    ForEachGroup(groupsForIndex_[static_cast<std::size_t>(index)],
                 [&](GroupBase& group) { group.HandleEntity(&entity, index, component); });
}

void ContextBase::ComponentReplaced(Entity& entity, int index, IComponent* previous,
                                    IComponent* replacement) {
    ForEachGroup(groupsForIndex_[static_cast<std::size_t>(index)], [&](GroupBase& group) {
        group.UpdateEntity(&entity, index, previous, replacement);
    });
}

void ContextBase::EntityDestroyed(Entity& entity) {
    // Blanking rather than erasing keeps the positions stored in the other entities valid. An
    // entity still retained stays out of reusable_ until EntityReleased is called for it.
    live_[entity.livePosition_] = nullptr;
    ++deadSlots_;
    --liveCount_;
    ++entitiesVersion_;
    if (entity.retainCount() == 0) {
        EntityReleased(entity);
    }
}

void ContextBase::EntityReleased(Entity& entity) {
    if (reuseEntities_) {
        reusable_.push_back(&entity);
    }
}

std::ostream& operator<<(std::ostream& out, const ContextBase& context) {
    return out << context.name();
}

}  // namespace ecs

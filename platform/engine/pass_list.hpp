#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/game_object.hpp"

namespace engine {

/// The objects of a running scene that may have work for one of the frame's passes (components
/// to start, or to update), in the engine's order, so that a pass visits these instead of every
/// object of the scene. `pending` counts an object's work; an object whose count has fallen to
/// zero leaves when a pass ends, and one that gets work again returns to its place in the order.
class PassList {
public:
    using Counter = std::uint32_t GameObject::*;
    using Flag = bool GameObject::*;

    /// `pending` is the object's count of work for this pass, `listed` its mark of membership.
    PassList(Counter pending, Flag listed) : pending_(pending), listed_(listed) {}

    /// Lists `object` at its place in the order, unless it is listed.
    void Add(GameObject& object);
    /// Drops every listed object that `doomed` accepts (objects about to be deleted).
    template <class Doomed>
    void Drop(Doomed&& doomed);

    /// Visits, in order, the listed objects that have work and were made before `limit` (their
    /// creation order): objects made meanwhile wait for the next pass, as do those that get
    /// work again behind the pass's position; those that get it ahead of it are visited.
    /// Objects found without work leave the list when the pass ends.
    template <class Visit>
    void Run(std::uint64_t limit, Visit&& visit);

private:
    Counter pending_;
    Flag listed_;
    std::vector<GameObject*> objects_;
    // The running pass's position, kept in step when an object is listed before it.
    std::size_t at_ = 0;
    bool running_ = false;
};

template <class Doomed>
void PassList::Drop(Doomed&& doomed) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* object = objects_[i];
        if (doomed(*object)) {
            object->*listed_ = false;
            // A running pass only loses objects made after the one it is at (a copy whose
            // injection failed); the rest keep their place.
            if (running_ && i < at_) {
                --at_;
            }
            continue;
        }
        objects_[kept++] = object;
    }
    objects_.resize(kept);
}

template <class Visit>
void PassList::Run(std::uint64_t limit, Visit&& visit) {
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{running_};
    running_ = true;
    // Whether a listed object was seen without work. Read while the object is at hand: the
    // sweep reads every listed object again, which a pass over many objects finds out of the
    // cache. An object whose work ends behind the pass's position is swept at a later pass.
    bool idle = false;
    for (at_ = 0; at_ < objects_.size(); ++at_) {
        GameObject& object = *objects_[at_];
        if (object.order_ >= limit) {
            break;
        }
        if (object.*pending_ > 0) {
            visit(object);
        }
        idle = idle || object.*pending_ == 0;
    }
    running_ = false;
    if (idle) {
        Drop([&](const GameObject& object) { return object.*pending_ == 0; });
    }
}

}  // namespace engine

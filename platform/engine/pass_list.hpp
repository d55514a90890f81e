#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/game_object.hpp"

namespace engine {

/// The objects of a running scene that may have work for one of the frame's passes (components
/// to start, or to update), in the engine's order, so that a pass visits these instead of every
/// object of the scene. `pending` counts an object's work; an object whose count has fallen to
/// zero, or that is switched off, leaves when a pass ends, and one that gets work again or is
/// switched on again returns to its place in the order.
class PassList {
public:
    using Counter = std::uint32_t GameObject::*;
    using Flag = bool GameObject::*;

    /// `pending` is the object's count of work for this pass, `listed` its mark of membership.
    PassList(Counter pending, Flag listed) : pending_(pending), listed_(listed) {}

    /// Lists `object` at its place in the order, unless it is listed.
    void Add(GameObject& object);
    /// Lists each of `objects` as Add does, in one merge: a panel switched on brings many.
    void AddAll(std::vector<GameObject*> objects);
    /// Drops every listed object that `doomed` accepts (objects about to be deleted), looking
    /// only at those made at `oldest` or later.
    template <class Doomed>
    void Drop(std::uint64_t oldest, Doomed&& doomed);

    /// Visits, in order, the listed objects that have work and were made before `limit` (their
    /// creation order): objects made meanwhile wait for the next pass, as do those that get
    /// work again behind the pass's position; those that get it ahead of it are visited.
    /// `visit` returns false for an object that is switched off. Objects found without work or
    /// switched off leave the list when the pass ends, unless switched on again by then. With
    /// `from`, the pass starts at the first listed object made at `from` or later, as a pass
    /// taken up again after an object goes on from the one after it.
    template <class Visit>
    void Run(std::uint64_t limit, Visit&& visit, std::uint64_t from = 0);

private:
    Counter pending_;
    Flag listed_;
    std::vector<GameObject*> objects_;
    // The running pass's position, kept in step when an object is listed before it.
    std::size_t at_ = 0;
    bool running_ = false;
};

template <class Doomed>
void PassList::Drop(std::uint64_t oldest, Doomed&& doomed) {
    const auto first =
        std::partition_point(objects_.begin(), objects_.end(),
                             [&](const GameObject* listed) { return listed->order_ < oldest; });
    std::size_t kept = static_cast<std::size_t>(first - objects_.begin());
    for (std::size_t i = kept; i < objects_.size(); ++i) {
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
void PassList::Run(std::uint64_t limit, Visit&& visit, std::uint64_t from) {
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{running_};
    running_ = true;
    // Whether a listed object was seen without work or switched off, and the first such. Read
    // while the object is at hand: the sweep reads the listed objects again, which a pass over
    // many objects finds out of the cache. The sweep starts at the first one seen (a frame that
    // makes objects sees its new ones leave, at the end of the list); an object whose work ends
    // behind that is swept at a later pass, and until then is passed over as it would be if it
    // were not listed.
    bool leaving = false;
    std::uint64_t firstLeaving = 0;
    at_ = 0;
    if (from > 0) {
        at_ = static_cast<std::size_t>(
            std::partition_point(objects_.begin(), objects_.end(),
                                 [&](const GameObject* listed) { return listed->order_ < from; }) -
            objects_.begin());
    }
    for (; at_ < objects_.size(); ++at_) {
        GameObject& object = *objects_[at_];
        if (object.order_ >= limit) {
            break;
        }
        const bool switchedOff = object.*pending_ > 0 && !visit(object);
        if (!leaving && (switchedOff || object.*pending_ == 0)) {
            leaving = true;
            firstLeaving = object.order_;
        }
    }
    running_ = false;
    if (leaving) {
        // Switching an object on lists it again (Scene::ApplyActivation).
        Drop(firstLeaving, [&](const GameObject& object) {
            return object.*pending_ == 0 || !object.activeInHierarchy();
        });
    }
}

}  // namespace engine

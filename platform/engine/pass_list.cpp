/*
 * Inserts objects into a list sorted by their order while a pass may be walking it. The mark on an
 * object tells whether it is listed already, and an insertion behind the running pass moves its
 * position along, so that it stays on the object being visited.
 */
#include "platform/engine/pass_list.hpp"

#include <algorithm>
#include <iterator>

namespace engine {

void PassList::Add(GameObject& object) {
    if (object.*listed_) {
        return;
    }
    object.*listed_ = true;
    // New objects come last in the order; only an object that gets work again goes back
    // between the others.
    if (objects_.empty() || objects_.back()->order_ < object.order_) {
        objects_.push_back(&object);
        return;
    }
    const auto place = std::lower_bound(
        objects_.begin(), objects_.end(), object.order_,
        [](const GameObject* listed, std::uint64_t order) { return listed->order_ < order; });
    const auto index = static_cast<std::size_t>(place - objects_.begin());
    objects_.insert(place, &object);
    // An insertion at the current index also shifts the current object: with both at 2 it now sits
    // at 3, and the pass would otherwise visit it again.
    if (running_ && index <= at_) {
        ++at_;
    }
}

void PassList::AddAll(std::vector<GameObject*> objects) {
    // Marks are tested here but set only after sorting, so the given objects must be distinct.
    std::erase_if(objects, [&](const GameObject* object) { return object->*listed_; });
    if (objects.size() <= 1) {
        for (GameObject* object : objects) {
            Add(*object);
        }
        return;
    }
    const auto byOrder = [](const GameObject* a, const GameObject* b) {
        return a->order_ < b->order_;
    };
    std::sort(objects.begin(), objects.end(), byOrder);
    for (GameObject* object : objects) {
        object->*listed_ = true;
    }
    // As Add does one by one: the pass's position moves with the object it is at.
    if (running_) {
        if (at_ < objects_.size()) {
            const std::uint64_t current = objects_[at_]->order_;
            at_ += static_cast<std::size_t>(
                std::count_if(objects.begin(), objects.end(),
                              [&](const GameObject* object) { return object->order_ < current; }));
        } else {
            at_ += objects.size();
        }
    }
    // Both inputs are sorted by now, so one linear merge replaces shifting the list for each
    // object.
    std::vector<GameObject*> merged;
    merged.reserve(objects_.size() + objects.size());
    std::merge(objects_.begin(), objects_.end(), objects.begin(), objects.end(),
               std::back_inserter(merged), byOrder);
    objects_ = std::move(merged);
}

}  // namespace engine

#include "platform/engine/pass_list.hpp"

#include <algorithm>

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
    if (running_ && index <= at_) {
        ++at_;
    }
}

}  // namespace engine

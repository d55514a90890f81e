/*
 * Numbers objects from a shared atomic counter, starting at 1, and creates their lifetime tokens
 * on demand.
 */
#include "platform/engine/object.hpp"

#include <atomic>

#include "platform/engine/type_name.hpp"

namespace engine {

namespace {
std::atomic<std::int32_t> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId.fetch_add(1, std::memory_order_relaxed)) {}

std::weak_ptr<const void> Object::lifetime() const {
    if (alive_ == nullptr) {
        alive_ = std::make_shared<char>();
    }
    return alive_;
}

std::string Object::ToString() const {
    // Dereferencing makes typeid yield the object's derived class rather than Object.
    return name() + " (" + TypeName(typeid(*this)) + ")";
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// Base of everything the engine can refer to: scene objects, components and assets. Each
/// gets a run-time instance id, distinct from every other object's for the whole run.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::int32_t InstanceId() const { return instanceId_; }
    virtual std::string name() const = 0;
    /// The text form used in logs.
    virtual std::string ToString() const;

    /// Expires when the object is deleted; lets callbacks and weak references see that. Asked
    /// on the main thread, like the rest of the engine.
    std::weak_ptr<const void> lifetime() const;

private:
    std::int32_t instanceId_;
    // Made when first asked for: most objects never are, and a unit is a dozen of them.
    mutable std::shared_ptr<const void> alive_;
};

/// A pointer that reads as null once its object has been deleted.
template <class T>
class WeakRef {
public:
    using element_type = T;

    WeakRef() = default;
    explicit WeakRef(T* object) : object_(object) {
        if (object != nullptr) {
            token_ = object->lifetime();
        }
    }

    T* get() const { return token_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace engine

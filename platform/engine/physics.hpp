#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/collider.hpp"
#include "platform/engine/ray.hpp"

namespace engine {

class Camera;
class Collider;
class GameObject;
class Log;

/// Where a ray met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0, 0, 0};
    float distance = 0;

    GameObject& gameObject() const;
};

/// The engine's physics: the enabled colliders of every running scene, ray casts against
/// them, taps on them through a camera, and trigger contacts. Contacts are found once a frame
/// (Engine::Frame, after Update); a collider switched off or destroyed inside a trigger ends
/// its contacts at once, so every "OnTriggerEnter" is followed by one "OnTriggerExit".
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit Physics(Log& log) : log_(log) {}
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    /// Every collider the ray meets within `maxDistance`, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity) const;
    /// The nearest collider the ray meets within `maxDistance`.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity) const;
    /// A tap at `screenPoint` (pixels from the lower left) seen through `camera`: the nearest
    /// collider under it, within the camera's far plane, gets the named notice
    /// "OnPointerClick" (argument: the RaycastHit); when its object has no receiver, the
    /// notice goes up the parents to the first that has one. Nothing when the tap hits none.
    std::optional<RaycastHit> Tap(const Camera& camera, const glm::vec2& screenPoint);

    /// The enabled colliders, in the order they were enabled.
    const std::vector<Collider*>& colliders() const {
        Compact();
        return colliders_;
    }

    /// Finds the contacts that began and ended since the last step and sends their notices.
    void Step();

private:
    friend class Collider;

    struct Contact {
        Collider* a;
        Collider* b;
        bool operator==(const Contact& other) const { return a == other.a && b == other.b; }
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Notify(const Contact& contact, const char* notice);
    void NotifySide(Collider& side, Collider& other, const char* notice);
    /// Tells both sides of the contact at `at` that it began.
    void AnnounceEnter(std::size_t at);
    /// Closes the gaps left by colliders that left, keeping the order of the rest.
    void Compact() const;

    Log& log_;
    // A collider leaving leaves a gap (null) instead of shifting every later one, so many
    // leaving in one frame cost as many steps as there are colliders, not that times the
    // leavers; the gaps are closed once, before the list is next read in order.
    mutable std::vector<Collider*> colliders_;
    mutable std::size_t gaps_ = 0;
    // In the order of the colliders; a contact ended by a collider leaving is left as a null
    // pair until the next step.
    std::vector<Contact> contacts_;
    // The contact whose first side is hearing that it began. Should a collider leave meanwhile,
    // only that side hears of the end then: the other hears of the beginning first.
    static constexpr std::size_t kNotEntering = ~std::size_t{0};
    std::size_t entering_ = kNotEntering;

    // Steps so far; a collider notes the one it last took part in.
    std::uint64_t steps_ = 0;
    // Kept between steps so a step does not allocate: the places of the triggers on the list,
    // whether each collider is as it was at the last step, the places of those that are not,
    // the pairs tested afresh that touch (by their places), and the contacts being found.
    std::vector<std::size_t> triggers_;
    std::vector<char> unchanged_;
    std::vector<std::size_t> changed_;
    std::vector<std::pair<std::size_t, std::size_t>> found_;
    std::vector<Contact> current_;
};

}  // namespace engine

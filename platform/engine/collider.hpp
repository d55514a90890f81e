#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "platform/engine/bounds.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ray.hpp"
#include "platform/engine/same_bits.hpp"
#include "platform/engine/transform.hpp"

namespace engine {

/// Base of the volumes that rays hit and that overlap one another. A trigger collider sends
/// the named notices "OnTriggerEnter" and "OnTriggerExit" (argument: the other `Collider*`)
/// to both objects when another collider starts or stops overlapping it; rays hit triggers
/// too. While enabled, a collider is known to the engine's physics.
class Collider : public Component {
public:
    bool isTrigger = false;
    /// The volume's centre in the object's local space.
    glm::vec3 center{0, 0, 0};

    /// Distance along `ray` to where it enters the volume, within `maxDistance`; 0 when the
    /// ray starts inside. Nothing when it misses.
    virtual std::optional<float> IntersectRay(const Ray& ray, float maxDistance) const = 0;
    /// Whether the two volumes share any point.
    bool Overlaps(const Collider& other) const;
    /// The world-space box around the volume.
    virtual Bounds bounds() const = 0;

    void Fields(FieldVisitor& visit) override;

protected:
    /// `sphere`: the volume is a SphereCollider's, else a BoxCollider's.
    explicit Collider(bool sphere) : sphereKind_(sphere) {}

    /// The volume in world space, as the overlap tests see it.
    struct Shape {
        bool sphere = true;
        glm::vec3 center{0, 0, 0};
        float radius = 0;
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 halfExtents{0, 0, 0};
        // For the quick test of a sphere against a box, worked out once with the volume instead
        // of at every pair it is tested in: the largest size of the centre's coordinates, the
        // radius of a ball holding the volume (a sphere's own, a box's half diagonal) and, of
        // a box, whether its rotation is of unit length.
        float largestCoordinate = 0;
        float ballRadius = 0;
        bool unitRotation = false;
    };
    virtual Shape WorldShape() const = 0;
    /// Whether two world volumes share any point. Most pairs a step tests are two spheres or
    /// a sphere clearly apart from a box, settled in line; the rest are worked out of line.
    static bool Overlap(const Shape& a, const Shape& b);
    /// The exact tests behind Overlap.
    static bool SphereTouchesBox(const Shape& sphere, const Shape& box);
    static bool BoxesTouch(const Shape& a, const Shape& b);
    /// Fills in the fields of the quick test from the others.
    static void Summarise(Shape& shape);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    /// Brings the kept world volume up to date, working it out again only when the placement
    /// or the size fields changed; true when the volume differs from the one kept before. Asked
    /// of every collider at every step, and most are as they were: in line.
    bool RefreshShape();
    /// RefreshShape's work once the placement (`placement`) or a size field differs.
    bool Rebuild(std::uint64_t placement, const glm::vec3& size);
    /// The size fields the volume is made from besides `center` (a sphere's radius, a box's
    /// size), so a kept volume can tell it is still the same. Read for every collider at every
    /// step: by the kind of volume rather than through a virtual call.
    glm::vec3 extent() const;

    // Kept by the physics: where the collider sits on its list (kNoSlot while not on it), so
    // enabling twice is found without searching the list, and where its contacts sit on the
    // contact list (some may have ended since), so leaving ends them without a search.
    std::size_t physicsSlot_ = kNoSlot;
    std::vector<std::uint32_t> physicsContacts_;
    // The physics' record of the collider at the step it last took part in (0: none since it
    // was enabled), so a pair whose two sides are as they were keeps its last answer.
    std::uint64_t physicsStep_ = 0;
    bool physicsWasTrigger_ = false;
    // Set by the kind's constructor: a SphereCollider, else a BoxCollider.
    const bool sphereKind_;
    // The world volume kept between steps, with what it was worked out from: the placement's
    // world version (0 until one is kept: a read version is never 0), the centre and the size
    // fields.
    Shape shape_;
    std::uint64_t shapePlacement_ = 0;
    glm::vec3 shapeCenter_{0, 0, 0};
    glm::vec3 shapeExtent_{0, 0, 0};
};

/// A sphere of `radius` (times the largest axis of the object's scale).
class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(true) {}

    float radius = 0.5f;

    std::optional<float> IntersectRay(const Ray& ray, float maxDistance) const override;
    Bounds bounds() const override;
    void Fields(FieldVisitor& visit) override;

protected:
    Shape WorldShape() const override;
};

/// A box of `size` in the object's local axes, turned and scaled with the object.
class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(false) {}

    glm::vec3 size{1, 1, 1};

    std::optional<float> IntersectRay(const Ray& ray, float maxDistance) const override;
    Bounds bounds() const override;
    void Fields(FieldVisitor& visit) override;

protected:
    Shape WorldShape() const override;
};

inline glm::vec3 Collider::extent() const {
    if (sphereKind_) {
        return {static_cast<const SphereCollider&>(*this).radius, 0, 0};
    }
    return static_cast<const BoxCollider&>(*this).size;
}

inline bool Collider::Overlap(const Shape& a, const Shape& b) {
    if (a.sphere && b.sphere) {
        const glm::vec3 gap = b.center - a.center;
        const float reach = a.radius + b.radius;
        return glm::dot(gap, gap) <= reach * reach;
    }
    if (!a.sphere && !b.sphere) {
        return BoxesTouch(a, b);
    }
    const Shape& sphere = a.sphere ? a : b;
    const Shape& box = a.sphere ? b : a;
    // The sphere is certainly clear of the box when the centres are farther apart than the
    // box's half diagonal and the radius together, with room to spare for rounding (a
    // hundredth, and a ten-thousandth of the coordinates), so the exact test could only say
    // no. A box turned by a rotation that is not of unit length is left to the exact test.
    if (box.unitRotation) {
        const glm::vec3 apart = sphere.center - box.center;
        const float scale = std::max(sphere.largestCoordinate, box.largestCoordinate);
        const float reach = 1.01f * (box.ballRadius + sphere.ballRadius) + 1e-4f * (1.0f + scale);
        if (glm::dot(apart, apart) > 1.01f * reach * reach) {
            return false;
        }
    }
    return SphereTouchesBox(sphere, box);
}

namespace collider_detail {

/// The bits that differ between two floats (0: the same bits), in registers rather than
/// through copies of whole vectors.
inline std::uint32_t DifferentBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) ^ std::bit_cast<std::uint32_t>(b);
}

inline std::uint32_t DifferentBits(const glm::vec3& a, const glm::vec3& b) {
    return DifferentBits(a.x, b.x) | DifferentBits(a.y, b.y) | DifferentBits(a.z, b.z);
}

}  // namespace collider_detail

inline bool Collider::RefreshShape() {
    using collider_detail::DifferentBits;
    const std::uint64_t placement = transform().worldVersion();
    // A sphere's kept extent is its radius and two zeros: the radius alone tells.
    const std::uint32_t differ =
        DifferentBits(center, shapeCenter_) |
        (sphereKind_
             ? DifferentBits(static_cast<const SphereCollider&>(*this).radius, shapeExtent_.x)
             : DifferentBits(static_cast<const BoxCollider&>(*this).size, shapeExtent_));
    if (placement == shapePlacement_ && differ == 0) {
        return false;
    }
    return Rebuild(placement, extent());
}

}  // namespace engine

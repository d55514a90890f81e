/*
 * Places sphere and box volumes in world space and answers overlap, ray and bounds queries on
 * them. WorldShape works a Shape out from the transform and the size fields and completes it with
 * Summarise; Overlaps, IntersectRay and bounds each start from such a fresh Shape. Rebuild instead
 * updates the volume kept in the collider and says whether it really changed. Enabling adds the
 * collider to the engine's physics and disabling removes it.
 */
#include "platform/engine/collider.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/same_bits.hpp"

namespace engine {

namespace {

/// The point of the box nearest to `point`.
template <class S>
glm::vec3 ClosestInBox(const S& box, const glm::vec3& point) {
    // Works in the box's own axes, where the nearest point is a clamp per axis: with half extents
    // of 1, local (3, 0.5, 0) becomes (1, 0.5, 0). A point inside the box comes back as itself,
    // apart from rounding.
    const glm::vec3 local = glm::inverse(box.rotation) * (point - box.center);
    const glm::vec3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
    return box.center + box.rotation * clamped;
}

float LargestScale(const Transform& transform) {
    // The absolute value makes a mirrored axis count by its size: a scale of (1, -3, 2) turns a
    // radius of 0.5 into 1.5.
    const glm::vec3 scale = glm::abs(transform.lossyScale());
    return std::max({scale.x, scale.y, scale.z});
}

/// Puts a sphere of `radius` about the local point `center` of `transform` into world space.
template <class S>
void PlaceSphere(S& shape, const Transform& transform, const glm::vec3& center, float radius) {
    shape.center = transform.TransformPoint(center);
    shape.radius = radius * LargestScale(transform);
}

}  // namespace

void Collider::Fields(FieldVisitor& visit) {
    visit("isTrigger", isTrigger);
    visit("center", center);
}

bool Collider::Overlaps(const Collider& other) const {
    return Overlap(WorldShape(), other.WorldShape());
}

bool Collider::SphereTouchesBox(const Shape& sphere, const Shape& box) {
    const glm::vec3 nearest = ClosestInBox(box, sphere.center);
    const glm::vec3 gap = nearest - sphere.center;
    // Compares squares to avoid a square root. A sphere that just reaches the surface counts as
    // touching, and a centre inside the box gives a gap of about zero.
    return glm::dot(gap, gap) <= sphere.radius * sphere.radius;
}

/// Separating-axis test of two oriented boxes: the 3 + 3 face axes and the 9 edge pairs.
bool Collider::BoxesTouch(const Shape& a, const Shape& b) {
    const std::array<glm::vec3, 3> axesA{a.rotation * glm::vec3(1, 0, 0),
                                         a.rotation * glm::vec3(0, 1, 0),
                                         a.rotation * glm::vec3(0, 0, 1)};
    const std::array<glm::vec3, 3> axesB{b.rotation * glm::vec3(1, 0, 0),
                                         b.rotation * glm::vec3(0, 1, 0),
                                         b.rotation * glm::vec3(0, 0, 1)};
    const glm::vec3 offset = b.center - a.center;
    const auto separated = [&](const glm::vec3& axis) {
        // Skipping a vanishing cross product also avoids normalising a zero vector; the face axes
        // already cover boxes whose edges are parallel.
        if (glm::dot(axis, axis) < 1e-10f) {
            return false;  // parallel edges give no axis
        }
        const glm::vec3 unit = glm::normalize(axis);
        // Adds up how far both boxes extend from their centres along the axis. Two upright unit
        // cubes reach 0.5 + 0.5 = 1 along x, so centres 1.2 apart on x are separated, while
        // centres exactly 1 apart still touch.
        float reach = 0;
        for (int i = 0; i < 3; ++i) {
            reach +=
                a.halfExtents[i] * std::abs(glm::dot(axesA[static_cast<std::size_t>(i)], unit));
            reach +=
                b.halfExtents[i] * std::abs(glm::dot(axesB[static_cast<std::size_t>(i)], unit));
        }
        return std::abs(glm::dot(offset, unit)) > reach;
    };
    for (const glm::vec3& axis : axesA) {
        if (separated(axis)) {
            return false;
        }
    }
    for (const glm::vec3& axis : axesB) {
        if (separated(axis)) {
            return false;
        }
    }
    // The face axes alone can miss a gap between two boxes that pass each other edge to edge, so
    // the cross products of their edges are tried as well.
    for (const glm::vec3& x : axesA) {
        for (const glm::vec3& y : axesB) {
            if (separated(glm::cross(x, y))) {
                return false;
            }
        }
    }
    return true;
}

void Collider::Summarise(Shape& shape) {
    // The sign of a zero and the order of the comparisons cannot change the quick test's
    // answer: std::abs, without a branch, will do.
    shape.largestCoordinate =
        std::max({std::abs(shape.center.x), std::abs(shape.center.y), std::abs(shape.center.z)});
    if (shape.sphere) {
        shape.ballRadius = std::abs(shape.radius);
    } else {
        const float length = glm::dot(shape.rotation, shape.rotation);
        // The dot product is the squared length of the quaternion, so it is compared with 1
        // without a root. Overlap uses its quick rejection only when this flag is set.
        shape.unitRotation = std::abs(length - 1.0f) <= 1e-3f;
        // The half diagonal reaches the corners whichever way the box is turned: half extents (1,
        // 2, 2) give 3.
        shape.ballRadius = glm::length(shape.halfExtents);
    }
}

bool Collider::Rebuild(std::uint64_t placement, const glm::vec3& size) {
    // Compared bit for bit: equal volumes give equal answers, whatever set them again.
    // A collider's volume is always of its own kind, and a sphere's rotation and half extents
    // stay as made: its centre and radius tell it apart, and are all a moving sphere (most
    // of what is rebuilt) works out again, in place.
    bool changed = false;
    if (sphereKind_) {
        // PlaceSphere overwrites the kept volume, so the old centre and radius must be copied
        // first for the comparison.
        const glm::vec3 wasCenter = shape_.center;
        const float wasRadius = shape_.radius;
        PlaceSphere(shape_, transform(), center, static_cast<const SphereCollider&>(*this).radius);
        Summarise(shape_);
        // A placement of 0 means no volume was kept yet, so the first one counts as changed even
        // if it matches the defaults.
        changed = shapePlacement_ == 0 || !SameBits(shape_.center, wasCenter) ||
                  !SameBits(shape_.radius, wasRadius);
    } else {
        const Shape shape = WorldShape();
        changed = shapePlacement_ == 0 || !SameBits(shape.center, shape_.center) ||
                  !SameBits(shape.rotation, shape_.rotation) ||
                  !SameBits(shape.halfExtents, shape_.halfExtents);
        shape_ = shape;
    }
    // Stored only after the comparisons above, which still need the old placement. RefreshShape
    // checks these three values to decide whether the next step can skip the work.
    shapePlacement_ = placement;
    shapeCenter_ = center;
    shapeExtent_ = size;
    return changed;
}

void Collider::OnEnable() {
    engine().physics().Add(*this);
}

void Collider::OnDisable() {
    engine().physics().Remove(*this);
}

void SphereCollider::Fields(FieldVisitor& visit) {
    Collider::Fields(visit);
    visit("radius", radius);
}

Collider::Shape SphereCollider::WorldShape() const {
    Shape shape;
    shape.sphere = true;
    PlaceSphere(shape, transform(), center, radius);
    // Must come last, as it reads the centre and radius set just before.
    Summarise(shape);
    return shape;
}

std::optional<float> SphereCollider::IntersectRay(const Ray& ray, float maxDistance) const {
    const Shape shape = WorldShape();
    const glm::vec3 toCenter = shape.center - ray.origin;
    // This is the distance to the point nearest the centre, which holds for a ray direction of
    // unit length.
    const float along = glm::dot(toCenter, ray.direction);
    const float squared = glm::dot(toCenter, toCenter);
    const float radius2 = shape.radius * shape.radius;
    if (squared <= radius2) {
        return 0.0f;
    }
    const float miss2 = squared - along * along;
    // The origin is known to be outside by now, so a centre behind it means the ray leads away
    // from the sphere.
    if (along < 0 || miss2 > radius2) {
        return std::nullopt;
    }
    // Steps back from the nearest point by half the chord. With the centre 10 ahead and 3 aside
    // and a radius of 5, the entry is at 10 - sqrt(25 - 9) = 6.
    const float distance = along - std::sqrt(radius2 - miss2);
    if (distance > maxDistance) {
        return std::nullopt;
    }
    return distance;
}

Bounds SphereCollider::bounds() const {
    const Shape shape = WorldShape();
    return {shape.center, glm::vec3(shape.radius * 2)};
}

void BoxCollider::Fields(FieldVisitor& visit) {
    Collider::Fields(visit);
    visit("size", size);
}

Collider::Shape BoxCollider::WorldShape() const {
    Shape shape;
    shape.sphere = false;
    shape.center = transform().TransformPoint(center);
    shape.rotation = transform().rotation();
    // A mirrored scale would give negative half extents and turn the clamp and slab limits inside
    // out, hence the absolute value.
    shape.halfExtents = glm::abs(size * transform().lossyScale()) * 0.5f;
    Summarise(shape);
    return shape;
}

std::optional<float> BoxCollider::IntersectRay(const Ray& ray, float maxDistance) const {
    const Shape shape = WorldShape();
    // In the box's own axes the test is the slab test of an axis-aligned box.
    const glm::quat toLocal = glm::inverse(shape.rotation);
    const glm::vec3 origin = toLocal * (ray.origin - shape.center);
    const glm::vec3 direction = toLocal * ray.direction;
    // Starting at 0 gives 0 for a ray that begins inside, and rejects a box wholly behind the
    // origin, whose exit distance is negative.
    float enter = 0;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = shape.halfExtents[axis];
        // A ray parallel to this pair of faces never crosses them, and dividing by its direction
        // would blow up. It misses if it starts outside them; otherwise this axis sets no limit.
        if (std::abs(direction[axis]) < 1e-8f) {
            if (origin[axis] < -half || origin[axis] > half) {
                return std::nullopt;
            }
            continue;
        }
        float near = (-half - origin[axis]) / direction[axis];
        float far = (half - origin[axis]) / direction[axis];
        // A ray running down the axis meets the upper face first: from 5 with direction -1 and a
        // half extent of 1, the distances come out as 6 and 4 and are swapped.
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        // The ray is inside the box only where the spans of all three axes overlap, so an empty
        // span ends the test.
        if (enter > leave) {
            return std::nullopt;
        }
    }
    return enter;
}

Bounds BoxCollider::bounds() const {
    const Shape shape = WorldShape();
    glm::vec3 reach{0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        glm::vec3 axis{0, 0, 0};
        axis[i] = shape.halfExtents[i];
        // Adds the absolute reach of each turned half axis. A cube of size 2 turned 45 degrees
        // about z reaches about 1.41 in x and y and 1 in z.
        reach += glm::abs(shape.rotation * axis);
    }
    return {shape.center, reach * 2.0f};
}

}  // namespace engine

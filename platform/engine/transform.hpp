#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/same_bits.hpp"

namespace engine {

/// Position, rotation and scale of a scene object, local to its parent, and the object
/// hierarchy itself (parent and ordered children). Every object has exactly one.
///
/// Axes: +X right, +Y up, +Z forward. World values are derived from the parent chain.
class Transform final : public Component {
public:
    glm::vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position) {
        if (!SameBits(localPosition_, position)) {
            localPosition_ = position;
            Moved();
        }
    }
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation);
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale) {
        if (!SameBits(localScale_, scale)) {
            localScale_ = scale;
            Moved();
        }
    }

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& rotation);
    /// World scale, ignoring the skew that rotated non-uniform parents would add.
    glm::vec3 lossyScale() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    /// A number that moves on whenever the world placement (position, rotation or scale, its
    /// own or any parent's, or the parent itself) may have changed: two equal readings mean
    /// nothing changed in between, so what was worked out from the placement still holds.
    std::uint64_t worldVersion() const {
        World();
        return worldVersion_;
    }
    /// worldVersion() while the world placement is current, without working it out: 0 while it
    /// is stale (a current placement's version is never 0). Equal non-zero readings mean the
    /// placement did not change in between.
    std::uint64_t currentWorldVersion() const { return worldStale_ ? 0 : worldVersion_; }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    /// Turns forward towards `worldPoint`, keeping up towards `worldUp`; nothing happens when
    /// the point is this transform's own position.
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = {0, 1, 0});
    void LookAt(const Transform& target, const glm::vec3& worldUp = {0, 1, 0});

    Transform* parent() const { return parent_; }
    /// Moves this object under `parent` (nullptr: to the scene's root), as its last child.
    /// With `worldPositionStays` the world position, rotation and scale are kept and the local
    /// values recomputed; without, the local values are kept. Raises std::invalid_argument for
    /// a parent in another scene or inside this object's own subtree, std::logic_error while
    /// this object or `parent` is being destroyed (from the OnDestroy calls of its subtree).
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(children_.size()); }
    /// Raises std::out_of_range for a bad index.
    Transform& GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }

    /// Place among the parent's children. Root objects keep creation order: for them the
    /// index is their place among the scene's roots and setting it has no effect.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Transform& root();
    /// True for this transform itself and for every descendant of `ancestor`.
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    friend class ObjectCopier;
    friend class Scene;

    Transform() = default;
    /// Links into the new parent's children without touching local values.
    void Relink(Transform* parent);
    /// The local values or the parent changed: this world matrix and every descendant's must
    /// be worked out again. A stale transform's descendants are all stale (a matrix is only
    /// worked out after its parent's), so the walk stops at one already stale.
    void Moved();
    /// The world matrix, worked out again first when stale. Read far more often than the
    /// placement changes, so the check is inline and the work out of line.
    const glm::mat4& World() const {
        if (worldStale_) {
            Rework();
        }
        return world_;
    }
    void Rework() const;

    glm::vec3 localPosition_{0, 0, 0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The matrix of the local values, kept with the values it was made from: when only a
    // parent moved (a walking unit takes its whole subtree along) the world matrix is this
    // times the parent's, with nothing of this transform's own to work out again.
    mutable glm::mat4 local_{1};
    mutable glm::vec3 localFromPosition_{0, 0, 0};
    mutable glm::quat localFromRotation_{1, 0, 0, 0};
    mutable glm::vec3 localFromScale_{1, 1, 1};
    // A part of the last column of `local_` that only the rotation and scale and the sides of
    // zero the position lies on decide: a move that keeps them works out that column alone.
    mutable glm::vec4 localZeros_{0, 0, 0, 0};
    // The world matrix, kept between reads: hierarchies are read far more often than moved.
    mutable glm::mat4 world_{1};
    mutable bool worldStale_ = true;
    // Moves on each time the world matrix is worked out again, which a change anywhere up the
    // chain forces first.
    mutable std::uint64_t worldVersion_ = 0;
    // The world position, rotation and scale, each worked out from the parent chain on its
    // first read after the world matrix was last worked out (which forgets them), so reads in
    // between do not walk the parents again. Kept only while the world matrix is current.
    mutable glm::vec3 worldPosition_{0, 0, 0};
    mutable glm::quat worldRotation_{1, 0, 0, 0};
    mutable glm::vec3 worldScale_{1, 1, 1};
    mutable std::uint8_t worldKnown_ = 0;
    static constexpr std::uint8_t kPositionKnown = 1;
    static constexpr std::uint8_t kRotationKnown = 2;
    static constexpr std::uint8_t kScaleKnown = 4;
    /// The world value `kept` (one of the three, `which` its bit), worked out by `work`.
    template <class Value, class Work>
    Value Kept(std::uint8_t which, Value& kept, const Work& work) const;
};

}  // namespace engine

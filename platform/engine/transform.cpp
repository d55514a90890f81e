#include "platform/engine/transform.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>
#include <string>

#include "platform/engine/game_object.hpp"
#include "platform/engine/hierarchy_version.hpp"
#include "platform/engine/rotation.hpp"
#include "platform/engine/scene.hpp"

#if defined(__SSE__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

namespace engine {

namespace {

/// `a * b`, to the bit as glm works it out: each column of the result is
/// ((a0 * b.x + a1 * b.y) + a2 * b.z) + a3 * b.w, lane by lane, in that order, so only the
/// number of instructions differs. A hierarchy's world matrices are worked out every frame
/// for every walking unit and what it carries.
glm::mat4 Multiply(const glm::mat4& a, const glm::mat4& b) {
#if defined(__SSE__) || defined(_M_X64)
    static_assert(sizeof(glm::mat4) == 16 * sizeof(float));
    const float* left = &a[0][0];
    const float* right = &b[0][0];
    const __m128 a0 = _mm_loadu_ps(left);
    const __m128 a1 = _mm_loadu_ps(left + 4);
    const __m128 a2 = _mm_loadu_ps(left + 8);
    const __m128 a3 = _mm_loadu_ps(left + 12);
    glm::mat4 result;
    float* out = &result[0][0];
    for (int column = 0; column < 4; ++column) {
        const float* in = right + 4 * column;
        __m128 sum = _mm_mul_ps(a0, _mm_set1_ps(in[0]));
        sum = _mm_add_ps(sum, _mm_mul_ps(a1, _mm_set1_ps(in[1])));
        sum = _mm_add_ps(sum, _mm_mul_ps(a2, _mm_set1_ps(in[2])));
        sum = _mm_add_ps(sum, _mm_mul_ps(a3, _mm_set1_ps(in[3])));
        _mm_storeu_ps(out + 4 * column, sum);
    }
    return result;
#else
    return a * b;
#endif
}

#if defined(__SSE__) || defined(_M_X64)
/// Column `b` of a product whose left factor has the columns `a`: ((a0 * b.x + a1 * b.y) +
/// a2 * b.z) + a3 * b.w, lane by lane, as in Multiply.
__m128 ProductColumn(const __m128 (&a)[4], __m128 b) {
    __m128 sum = _mm_mul_ps(a[0], _mm_shuffle_ps(b, b, 0x00));
    sum = _mm_add_ps(sum, _mm_mul_ps(a[1], _mm_shuffle_ps(b, b, 0x55)));
    sum = _mm_add_ps(sum, _mm_mul_ps(a[2], _mm_shuffle_ps(b, b, 0xaa)));
    return _mm_add_ps(sum, _mm_mul_ps(a[3], _mm_shuffle_ps(b, b, 0xff)));
}

/// translate(position)'s columns as glm makes them from the identity's: e0, e1, e2 and
/// ((e0 * x + e1 * y) + e2 * z) + e3.
void TranslationColumns(const glm::vec3& position, __m128 (&columns)[4]) {
    columns[0] = _mm_setr_ps(1, 0, 0, 0);
    columns[1] = _mm_setr_ps(0, 1, 0, 0);
    columns[2] = _mm_setr_ps(0, 0, 1, 0);
    columns[3] = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(columns[0], _mm_set1_ps(position.x)),
                                                  _mm_mul_ps(columns[1], _mm_set1_ps(position.y))),
                                       _mm_mul_ps(columns[2], _mm_set1_ps(position.z))),
                            _mm_setr_ps(0, 0, 0, 1));
}
#endif

/// translate(position) * mat4_cast(rotation) * scale(scale), to the bit as glm works each
/// factor and product out: the factors' columns are made in registers from the identity's
/// with glm's own operations (translate: ((e0 * x + e1 * y) + e2 * z) + e3; scale: each of
/// e0, e1, e2 times its scale), not stored and read back; only the number of instructions
/// differs. `zeros` receives the first three terms of the last column's sum, which
/// MovedLocalColumn needs.
glm::mat4 LocalMatrix(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale,
                      glm::vec4& zeros) {
#if defined(__SSE__) || defined(_M_X64)
    __m128 translation[4];
    TranslationColumns(position, translation);
    const __m128 e0 = translation[0];
    const __m128 e1 = translation[1];
    const __m128 e2 = translation[2];
    const __m128 e3 = _mm_setr_ps(0, 0, 0, 1);
    // mat4_cast: the 3x3 rotation in the first three columns, 0 below each, then e3.
    const glm::mat3 turn = glm::mat3_cast(rotation);
    const __m128 turned[4] = {
        ProductColumn(translation, _mm_setr_ps(turn[0][0], turn[0][1], turn[0][2], 0)),
        ProductColumn(translation, _mm_setr_ps(turn[1][0], turn[1][1], turn[1][2], 0)),
        ProductColumn(translation, _mm_setr_ps(turn[2][0], turn[2][1], turn[2][2], 0)),
        ProductColumn(translation, e3),
    };
    glm::mat4 result;
    float* out = &result[0][0];
    _mm_storeu_ps(out, ProductColumn(turned, _mm_mul_ps(e0, _mm_set1_ps(scale.x))));
    _mm_storeu_ps(out + 4, ProductColumn(turned, _mm_mul_ps(e1, _mm_set1_ps(scale.y))));
    _mm_storeu_ps(out + 8, ProductColumn(turned, _mm_mul_ps(e2, _mm_set1_ps(scale.z))));
    // The last column, ProductColumn(turned, e3), in two steps, keeping the first.
    const __m128 zero = _mm_setzero_ps();
    const __m128 sum =
        _mm_add_ps(_mm_add_ps(_mm_mul_ps(turned[0], zero), _mm_mul_ps(turned[1], zero)),
                   _mm_mul_ps(turned[2], zero));
    _mm_storeu_ps(&zeros.x, sum);
    _mm_storeu_ps(out + 12, _mm_add_ps(sum, _mm_mul_ps(turned[3], _mm_set1_ps(1))));
    return result;
#else
    zeros = glm::vec4(0);
    return Multiply(Multiply(glm::translate(glm::mat4(1), position), glm::mat4_cast(rotation)),
                    glm::scale(glm::mat4(1), scale));
#endif
}

#if defined(__SSE__) || defined(_M_X64)
/// Whether LocalMatrix of `to` differs from that of `from` (same rotation and scale) in its
/// last column only. The position reaches the other columns only through products with a
/// zero: for finite coordinates those are zeros signed as the coordinate is (a zero
/// coordinate counting as +0, which glm's translate makes of -0 too), so the columns stay to
/// the bit while every coordinate stays finite and on its side of zero. Walking units move
/// so every frame.
bool MovesOnlyLastColumn(const glm::vec3& from, const glm::vec3& to) {
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(from[axis]) || !std::isfinite(to[axis]) ||
            (from[axis] < 0) != (to[axis] < 0)) {
            return false;
        }
    }
    return true;
}

/// The last column of LocalMatrix(position, ...) given the `zeros` it kept for a position on
/// the same sides (MovesOnlyLastColumn): the same operations on the new position.
glm::vec4 MovedLocalColumn(const glm::vec4& zeros, const glm::vec3& position) {
    __m128 translation[4];
    TranslationColumns(position, translation);
    const __m128 e3 = _mm_setr_ps(0, 0, 0, 1);
    const __m128 turned = ProductColumn(translation, e3);
    glm::vec4 column;
    _mm_storeu_ps(&column.x,
                  _mm_add_ps(_mm_loadu_ps(&zeros.x), _mm_mul_ps(turned, _mm_set1_ps(1))));
    return column;
}
#endif

/// `m * v`, to the bit as glm works it out: (m0 * v.x + m1 * v.y) + (m2 * v.z + m3 * v.w),
/// lane by lane.
glm::vec4 Apply(const glm::mat4& m, const glm::vec4& v) {
#if defined(__SSE__) || defined(_M_X64)
    const float* in = &m[0][0];
    const __m128 low = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(in), _mm_set1_ps(v.x)),
                                  _mm_mul_ps(_mm_loadu_ps(in + 4), _mm_set1_ps(v.y)));
    const __m128 high = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(in + 8), _mm_set1_ps(v.z)),
                                   _mm_mul_ps(_mm_loadu_ps(in + 12), _mm_set1_ps(v.w)));
    glm::vec4 result;
    _mm_storeu_ps(&result.x, _mm_add_ps(low, high));
    return result;
#else
    return m * v;
#endif
}

}  // namespace

template <class Value, class Work>
Value Transform::Kept(std::uint8_t which, Value& kept, const Work& work) const {
    // A stale transform is read as it always was, so reading it works out no matrix early; a
    // current one (whose ancestors are all current) keeps what it read last.
    if (worldStale_) {
        return work();
    }
    if ((worldKnown_ & which) == 0) {
        kept = work();
        worldKnown_ |= which;
    }
    return kept;
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    const glm::quat normalised = glm::normalize(rotation);
    if (!SameBits(localRotation_, normalised)) {
        localRotation_ = normalised;
        Moved();
    }
}

void Transform::Moved() {
    if (worldStale_) {
        return;
    }
    worldStale_ = true;
    for (Transform* child : children_) {
        child->Moved();
    }
}

glm::vec3 Transform::position() const {
    if (parent_ == nullptr) {
        return localPosition_;
    }
    return Kept(kPositionKnown, worldPosition_,
                [this] { return parent_->TransformPoint(localPosition_); });
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(parent_ == nullptr ? position : parent_->InverseTransformPoint(position));
}

glm::quat Transform::rotation() const {
    if (parent_ == nullptr) {
        return localRotation_;
    }
    return Kept(kRotationKnown, worldRotation_,
                [this] { return parent_->rotation() * localRotation_; });
}

void Transform::SetRotation(const glm::quat& rotation) {
    SetLocalRotation(parent_ == nullptr ? rotation : glm::inverse(parent_->rotation()) * rotation);
}

glm::vec3 Transform::lossyScale() const {
    if (parent_ == nullptr) {
        return localScale_;
    }
    return Kept(kScaleKnown, worldScale_, [this] { return parent_->lossyScale() * localScale_; });
}

void Transform::Rework() const {
    // The local values are compared, not flagged, so that no way of setting them (the
    // copier and re-parenting write them directly) can leave a stale matrix behind. The
    // initial values make the identity, which `local_` starts as.
    if (!SameBits(localPosition_, localFromPosition_) ||
        !SameBits(localRotation_, localFromRotation_) || !SameBits(localScale_, localFromScale_)) {
#if defined(__SSE__) || defined(_M_X64)
        if (SameBits(localRotation_, localFromRotation_) &&
            SameBits(localScale_, localFromScale_) &&
            MovesOnlyLastColumn(localFromPosition_, localPosition_)) {
            local_[3] = MovedLocalColumn(localZeros_, localPosition_);
        } else {
            local_ = LocalMatrix(localPosition_, localRotation_, localScale_, localZeros_);
        }
#else
        local_ = LocalMatrix(localPosition_, localRotation_, localScale_, localZeros_);
#endif
        localFromPosition_ = localPosition_;
        localFromRotation_ = localRotation_;
        localFromScale_ = localScale_;
    }
    world_ = parent_ == nullptr ? local_ : Multiply(parent_->World(), local_);
    worldStale_ = false;
    worldKnown_ = 0;
    ++worldVersion_;
}

glm::mat4 Transform::localToWorldMatrix() const {
    return World();
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(Apply(World(), glm::vec4(local, 1)));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1));
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldPoint - position();
    if (glm::length(direction) > 0) {
        SetRotation(LookRotation(direction, worldUp));
    }
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) {
    LookAt(target.position(), worldUp);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // The end of the frame deletes a finished subtree as it was when its components were
    // finished: what left it would point at deleted objects, what joined it would be deleted
    // unfinished, or left behind under a deleted parent.
    if (gameObject().finished_) {
        throw std::logic_error("cannot move " + gameObject().name() + ": it is being destroyed");
    }
    if (parent != nullptr && parent->gameObject().finished_) {
        throw std::logic_error("cannot parent " + gameObject().name() + " to " +
                               parent->gameObject().name() + ": it is being destroyed");
    }
    if (parent != nullptr) {
        if (&parent->gameObject().scene() != &gameObject().scene()) {
            throw std::invalid_argument("cannot parent " + gameObject().name() + " to " +
                                        parent->gameObject().name() + " of another scene");
        }
        if (parent->IsChildOf(*this)) {
            throw std::invalid_argument("cannot parent " + gameObject().name() +
                                        " to itself or to one of its descendants");
        }
    }
    const Scene::ActiveStates before = Scene::Snapshot(gameObject());
    if (worldPositionStays) {
        const glm::vec3 worldPosition = position();
        const glm::quat worldRotation = rotation();
        const glm::vec3 worldScale = lossyScale();
        Relink(parent);
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = parent == nullptr ? glm::vec3(1) : parent->lossyScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A zero parent scale leaves nothing to recover; keep the local value then.
            if (parentScale[axis] != 0) {
                localScale_[axis] = worldScale[axis] / parentScale[axis];
            }
        }
        Moved();
    } else {
        Relink(parent);
    }
    gameObject().scene().ApplyActivation(before);
}

void Transform::Relink(Transform* parent) {
    if (parent_ != nullptr) {
        parent_->gameObject().SubtreeChanged();
        std::erase(parent_->children_, this);
        ++parent_->gameObject().childrenVersion_;
    }
    if (parent == nullptr) {
        ++GameObject::rootsVersion_;
    }
    if ((parent_ == nullptr) != (parent == nullptr)) {
        gameObject().scene().SetRoot(gameObject(), parent == nullptr);
    }
    parent_ = parent;
    gameObject().parentObject_ = parent != nullptr ? &parent->gameObject() : nullptr;
    ++GameObject::structureVersion_;
    gameObject().OwnStateOrParentChanged();
    if (parent_ != nullptr) {
        // Its own mark may have moved on already, with those of its old parents only.
        parent_->gameObject().SubtreeChanged();
        parent_->children_.push_back(this);
        ++parent_->gameObject().childrenVersion_;
    }
    Moved();
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("child index " + std::to_string(index) + " of " +
                                gameObject().name() + " is out of range (" +
                                std::to_string(childCount()) + " children)");
    }
    return *children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_ != nullptr) {
        const auto& siblings = parent_->children_;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) -
                                siblings.begin());
    }
    const auto& roots = gameObject().scene().roots();
    return static_cast<int>(std::find(roots.begin(), roots.end(), &gameObject()) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    const auto from = std::find(siblings.begin(), siblings.end(), this) - siblings.begin();
    std::erase(siblings, this);
    const int last = static_cast<int>(siblings.size());
    const int at = std::clamp(index, 0, last);
    siblings.insert(siblings.begin() + at, this);
    // Which of same-named siblings comes first decides what a search by path finds.
    if (at != from) {
        ++GameObject::structureVersion_;
        ++parent_->gameObject().childrenVersion_;
    }
    HierarchyChanged();
    gameObject().SubtreeChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr) {
        SetSiblingIndex(parent_->childCount() - 1);
    }
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->parent_ != nullptr) {
        at = at->parent_;
    }
    return *at;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at != nullptr; at = at->parent_) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace engine

/*
 * Makes tweens that read and write one property of a transform. Each public function picks the
 * value type and a getter and setter for the same property, and Bound turns them into a manager's
 * value tween tied to that transform. Reading and writing must stay in one space: a local getter
 * with a world setter would start from numbers that mean another place under a moved parent.
 */
#include "platform/tween/transform_tweens.hpp"

#include "platform/engine/transform.hpp"
#include "platform/tween/tween_manager.hpp"

namespace tween {
namespace {

// `get` and `set` take the transform as an argument and capture nothing themselves; Bound adds the
// pointer. Both are copied into the closures, so the temporaries that callers pass may end with
// the call.
template <class T, class Get, class Set>
std::shared_ptr<ValueTween<T>> Bound(TweenManager& tweens, engine::Transform& transform,
                                     const T& end, float duration, Get get, Set set) {
    // The raw pointer is safe: a bound tween checks its target before every read and write.
    engine::Transform* target = &transform;
    auto made = tweens.To<T>([target, get] { return get(*target); },
                             [target, set](const T& value) { set(*target, value); }, end, duration);
    // Must happen before the tween is handed out: with no target set, TargetAlive answers true
    // without looking, and a later step could reach a transform that is gone.
    made->SetTarget(transform);
    return made;
}

}  // namespace

std::shared_ptr<ValueTween<glm::vec3>> Move(TweenManager& tweens, engine::Transform& transform,
                                            const glm::vec3& end, float duration) {
    return Bound<glm::vec3>(
        tweens, transform, end, duration, [](engine::Transform& t) { return t.position(); },
        [](engine::Transform& t, const glm::vec3& v) { t.SetPosition(v); });
}

std::shared_ptr<ValueTween<glm::vec3>> MoveLocal(TweenManager& tweens, engine::Transform& transform,
                                                 const glm::vec3& end, float duration) {
    return Bound<glm::vec3>(
        tweens, transform, end, duration, [](engine::Transform& t) { return t.localPosition(); },
        [](engine::Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); });
}

std::shared_ptr<ValueTween<float>> MoveLocalY(TweenManager& tweens, engine::Transform& transform,
                                              float end, float duration) {
    return Bound<float>(
        tweens, transform, end, duration, [](engine::Transform& t) { return t.localPosition().y; },
        [](engine::Transform& t, const float& y) {
            // Reads the position afresh at every write, so changes made to X and Z between frames
            // survive: at (1, 2, 3) a `y` of 5 writes (1, 5, 3). A MoveLocal on the same transform
            // writes all three coordinates, so whichever steps last in a frame decides Y.
            glm::vec3 position = t.localPosition();
            position.y = y;
            t.SetLocalPosition(position);
        });
}

std::shared_ptr<ValueTween<glm::quat>> Rotate(TweenManager& tweens, engine::Transform& transform,
                                              const glm::quat& end, float duration) {
    // Whole quaternions pass through unchanged; the blending between start and end is left to the
    // value tween.
    return Bound<glm::quat>(
        tweens, transform, end, duration, [](engine::Transform& t) { return t.rotation(); },
        [](engine::Transform& t, const glm::quat& q) { t.SetRotation(q); });
}

std::shared_ptr<ValueTween<glm::quat>> RotateLocal(TweenManager& tweens,
                                                   engine::Transform& transform,
                                                   const glm::quat& end, float duration) {
    return Bound<glm::quat>(
        tweens, transform, end, duration, [](engine::Transform& t) { return t.localRotation(); },
        [](engine::Transform& t, const glm::quat& q) { t.SetLocalRotation(q); });
}

std::shared_ptr<ValueTween<glm::vec3>> Scale(TweenManager& tweens, engine::Transform& transform,
                                             const glm::vec3& end, float duration) {
    return Bound<glm::vec3>(
        tweens, transform, end, duration, [](engine::Transform& t) { return t.localScale(); },
        [](engine::Transform& t, const glm::vec3& v) { t.SetLocalScale(v); });
}

}  // namespace tween

#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "platform/tween/value_tween.hpp"

namespace engine {
class Transform;
}

namespace tween {

class TweenManager;

// Tweens of a transform's placement, bound to the transform: they end when its object is
// destroyed and never touch it afterwards.

/// World position.
std::shared_ptr<ValueTween<glm::vec3>> Move(TweenManager& tweens, engine::Transform& transform,
                                            const glm::vec3& end, float duration);
/// Position relative to the parent.
std::shared_ptr<ValueTween<glm::vec3>> MoveLocal(TweenManager& tweens, engine::Transform& transform,
                                                 const glm::vec3& end, float duration);
/// Only the local Y coordinate; X and Z stay free for others to change.
std::shared_ptr<ValueTween<float>> MoveLocalY(TweenManager& tweens, engine::Transform& transform,
                                              float end, float duration);
/// World rotation, along the shorter arc.
std::shared_ptr<ValueTween<glm::quat>> Rotate(TweenManager& tweens, engine::Transform& transform,
                                              const glm::quat& end, float duration);
/// Rotation relative to the parent, along the shorter arc.
std::shared_ptr<ValueTween<glm::quat>> RotateLocal(TweenManager& tweens,
                                                   engine::Transform& transform,
                                                   const glm::quat& end, float duration);
/// Local scale.
std::shared_ptr<ValueTween<glm::vec3>> Scale(TweenManager& tweens, engine::Transform& transform,
                                             const glm::vec3& end, float duration);

}  // namespace tween

#include "platform/tween/tween_id.hpp"

#include "platform/engine/object.hpp"

namespace tween {

TweenId::TweenId(const engine::Object& object) : value_(object.InstanceId()) {}

}  // namespace tween

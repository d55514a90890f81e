#pragma once

#include <functional>

namespace tween {

/// The built-in easing shapes: how far a value has moved (0 to 1) at a share of its duration.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
};

/// An easing given as data (an editor curve): share of the duration in, share of the way out.
/// It may leave [0, 1] (overshoot) and need not reach 1 at the end.
using EaseCurve = std::function<float(float)>;

/// The ease a value tween gets unless told otherwise: it starts fast and settles softly.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// `ease` at `t` in [0, 1]; 0 at 0 and 1 at 1 for every built-in shape.
float Evaluate(Ease ease, float t);

}  // namespace tween

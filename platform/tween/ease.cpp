/*
 * Maps a time share to a progress share by plain polynomials; `t` is not clamped here.
 */
#include "platform/tween/ease.hpp"

namespace tween {

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) {
                return 2 * t * t;
            }
            // At t = 0.75, `rest` is 0.5 and the result 0.875.
            const float rest = 2 - 2 * t;
            return 1 - rest * rest / 2;
        }
    }
    return t;
}

}  // namespace tween

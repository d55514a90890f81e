#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <utility>

#include "platform/tween/ease.hpp"
#include "platform/tween/tween.hpp"

namespace tween {

/// The value `share` of the way from `from` to `to` (shares outside [0, 1] extrapolate).
template <class T>
T Interpolate(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

/// Rotations turn along the shorter arc.
inline glm::quat Interpolate(const glm::quat& from, const glm::quat& to, float share) {
    return glm::slerp(from, to, share);
}

/// Drives one value (a float, a vector, a rotation, a colour as RGBA) through a getter and a
/// setter from its start to `end`. The start is the getter's value when the tween starts,
/// unless `From` fixes it.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween& SetEase(Ease ease) {
        ease_ = ease;
        curve_ = nullptr;
        return *this;
    }
    ValueTween& SetEase(EaseCurve curve) {
        curve_ = std::move(curve);
        return *this;
    }
    /// Starts from `start` instead of the value found when the tween starts.
    ValueTween& From(const T& start) {
        RequireUnlocked();
        from_ = start;
        fixedStart_ = true;
        return *this;
    }

    const T& end() const { return end_; }

private:
    friend class TweenManager;

    ValueTween(std::shared_ptr<detail::Runtime> runtime, Getter getter, Setter setter, const T& end,
               float duration)
        : Tween(std::move(runtime), duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          from_(end),
          end_(end) {}

    void Begin() override {
        if (!fixedStart_) {
            from_ = getter_();
        }
    }

    void Render(double position, bool /*forward*/) override {
        const double length = duration();
        const float share = length > 0 ? static_cast<float>(position / length) : 1.0f;
        const float eased = curve_ ? curve_(share) : Evaluate(ease_, share);
        // The exact ends, not a rounded lerp, so a finished tween leaves its value as asked.
        if (eased == 1.0f) {
            setter_(end_);
        } else if (eased == 0.0f) {
            setter_(from_);
        } else {
            setter_(Interpolate(from_, end_, eased));
        }
    }

    Getter getter_;
    Setter setter_;
    T from_;
    T end_;
    bool fixedStart_ = false;
    Ease ease_ = kDefaultEase;
    EaseCurve curve_;
};

}  // namespace tween

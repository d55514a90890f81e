/*
 * Builds curves from keyframes and samples them by time. The constructor and Fields sort whatever
 * keys they are given, and AddKey inserts at the sorted place, because Evaluate finds its segment
 * by binary search and relies on that order.
 */
#include "platform/engine/animation_curve.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/field_visitor.hpp"

namespace engine {

void Keyframe::Fields(FieldVisitor& visit) {
    visit("time", time);
    visit("value", value);
    visit("inTangent", inTangent);
    visit("outTangent", outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    SortKeys();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at one time have no slope between them; 0 avoids the division by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The first key after `time`; the segment runs from the key before it.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    // The returns above leave a finite time strictly between the first and last keys, so both
    // neighbours exist and span is above zero.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // An infinite tangent would turn the sum below into infinity or NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) {
        return a.value;
    }
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span.
    // EaseInOut(0, 0, 2, 10) at 0.5 has s = 0.25 and h01 = 0.15625, giving 1.5625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    const auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::SortKeys() {
    // Stable, so keys sharing a time keep their given order, as with AddKey.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::Fields(FieldVisitor& visit) {
    visit("keys", keys_);
    if (visit.reading()) {
        // Authors list keys in any order; evaluation needs them by time.
        SortKeys();
    }
}

}  // namespace engine

#pragma once

#include <vector>

namespace engine {

class FieldVisitor;

/// One key of an animation curve: a value at a time, with the slopes on either side.
struct Keyframe {
    float time = 0;
    float value = 0;
    /// Slope arriving at the key; an infinite slope holds the previous key's value (a step).
    float inTangent = 0;
    /// Slope leaving the key; an infinite slope holds this key's value up to the next key.
    float outTangent = 0;

    void Fields(FieldVisitor& visit);
};

/// A curve through keyframes, evaluated with cubic Hermite segments between neighbouring keys
/// and held at the first and last values outside them. Editor data for easing, attraction and
/// response curves.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// The value `value` over [t0, t1].
    static AnimationCurve Constant(float t0, float t1, float value);

    /// The curve's value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

    /// In time order.
    const std::vector<Keyframe>& keys() const { return keys_; }
    /// Inserts `key` in time order (after keys of the same time); returns its index.
    int AddKey(const Keyframe& key);
    int length() const { return static_cast<int>(keys_.size()); }

    void Fields(FieldVisitor& visit);

private:
    void SortKeys();

    std::vector<Keyframe> keys_;
};

}  // namespace engine

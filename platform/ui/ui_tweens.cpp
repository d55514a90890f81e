/*
 * Makes tweens that carry one value of a UI component to an end value. Each maker supplies a
 * getter and a setter for its value, and Bound joins them to the component, has the manager create
 * the tween and sets its target before handing it back.
 */
#include "platform/ui/ui_tweens.hpp"

#include "platform/tween/tween_manager.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace ui {

namespace {

template <class T, class Target, class Get, class Set>
std::shared_ptr<tween::ValueTween<T>> Bound(tween::TweenManager& tweens, Target& target,
                                            const T& end, float duration, Get get, Set set) {
    // The raw pointer is safe: a bound tween checks its target before every read and write.
    Target* bound = &target;
    auto made = tweens.To<T>([bound, get] { return get(*bound); },
                             [bound, set](const T& value) { set(*bound, value); }, end, duration);
    // The target check that the raw pointer relies on needs this call. Without it the tween could
    // go on reading and writing a component that is already destroyed.
    made->SetTarget(target);
    return made;
}

}  // namespace

std::shared_ptr<tween::ValueTween<glm::vec2>> AnchorPos(tween::TweenManager& tweens,
                                                        RectTransform& rect, glm::vec2 end,
                                                        float duration) {
    // The value is read from the field but written through the setter, so each step passes through
    // RectTransform's own handling of a change.
    return Bound<glm::vec2>(
        tweens, rect, end, duration, [](RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, const glm::vec2& v) { r.SetAnchoredPosition(v); });
}

std::shared_ptr<tween::ValueTween<glm::vec2>> SizeDelta(tween::TweenManager& tweens,
                                                        RectTransform& rect, glm::vec2 end,
                                                        float duration) {
    return Bound<glm::vec2>(
        tweens, rect, end, duration, [](RectTransform& r) { return r.sizeDelta; },
        [](RectTransform& r, const glm::vec2& v) { r.SetSizeDelta(v); });
}

// Fades the group's factor and leaves the alpha of the graphics below it as it is.
std::shared_ptr<tween::ValueTween<float>> Fade(tween::TweenManager& tweens, CanvasGroup& group,
                                               float end, float duration) {
    return Bound<float>(
        tweens, group, end, duration, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, const float& a) { g.alpha = a; });
}

// Changes only the graphic's own alpha. The groups above still multiply it: 0.5 under a group at
// 0.5 shows as 0.25.
std::shared_ptr<tween::ValueTween<float>> Fade(tween::TweenManager& tweens, Graphic& graphic,
                                               float end, float duration) {
    return Bound<float>(
        tweens, graphic, end, duration, [](Graphic& g) { return g.alpha(); },
        [](Graphic& g, const float& a) { g.SetAlpha(a); });
}

}  // namespace ui

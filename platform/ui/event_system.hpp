#pragma once

#include <cstdint>
#include <deque>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/frame_hooks.hpp"
#include "platform/ui/pointer_event_data.hpp"

namespace ui {

class Canvas;
class Graphic;
class RectTransform;

/// One queued piece of pointer input; `NextFrame` holds the rest of the queue back a frame.
struct PointerInput {
    enum class Kind { Down, Move, Up, Scroll, NextFrame };
    Kind kind = Kind::Down;
    int pointerId = 0;
    glm::vec2 position{0, 0};
    glm::vec2 scrollDelta{0, 0};
};

/// Routes pointer input as a touch screen does. Input is queued and delivered at the first
/// step of the next frame (engine FramePoint::DeliverInput).
///
/// Routing: the topmost tap-taking graphic under the pointer in drawing order takes it, then
/// the PhysicsRaycasters' hits, nearest first. A press goes to the first object up the parent
/// chain from the hit with a down handler (else a click handler); a drag to the first with a
/// drag handler, once the pointer has moved `pixelDragThreshold` pixels. On release: up to the
/// pressed object, a click when the release is over that same object, then the drag's end.
/// Every handler of the receiving object hears the event, in component order.
class EventSystem : public engine::Component {
public:
    EventSystem();
    ~EventSystem() override;

    int pixelDragThreshold = 10;

    void Enqueue(const PointerInput& input) { queue_.push_back(input); }

    /// Everything under a screen point, best first.
    std::vector<RaycastResult> RaycastAll(glm::vec2 position) const;
    /// The first of RaycastAll, or an invalid result when nothing is under the point.
    RaycastResult Top(glm::vec2 position) const;
    /// Whether queued input is being delivered now: what handlers do meanwhile is the
    /// pointer's doing.
    bool delivering() const { return delivering_; }
    /// The pointers held down now.
    const std::map<int, PointerEventData>& pointers() const { return pointers_; }

    /// The first active event system of the running scenes, or nullptr.
    static EventSystem* current(const engine::Engine& engine);

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // What a press found under its point, while nothing can have changed it: no handler heard
    // the press. The release of the same pointer at the same point, delivered next, finds the
    // same without testing again.
    struct PressHit {
        int pointerId;
        glm::vec2 position;
        RaycastResult hit;
    };
    void Deliver();
    std::optional<PressHit> Press(int id, glm::vec2 position);
    void Move(int id, glm::vec2 position);
    // `pressHit`: what the press just delivered found (see PressHit), or nullptr.
    void Release(int id, glm::vec2 position, const PressHit* pressHit = nullptr);
    void Scroll(glm::vec2 position, glm::vec2 delta);
    // The tap-taking graphics under the point, topmost first (only the topmost with
    // `firstOnly`), appended to `results`.
    void UiHits(glm::vec2 position, bool firstOnly, std::vector<RaycastResult>& results) const;
    // The PhysicsRaycasters' hits under the point, nearest first.
    std::vector<RaycastResult> WorldHits(glm::vec2 position) const;

    // The drawn objects with a graphic and a rectangle, topmost first, kept until the
    // hierarchy changes or a canvas's order does: building them walked every shown object for
    // each of the several hit tests of a frame. Whether each takes taps, is destroyed, holds
    // the point or is blocked by a group is asked at each test.
    struct Placements;
    struct Placement;
    struct Target {
        engine::GameObject* object;
        const Graphic* graphic;
        const RectTransform* rect;
        // Its kept placement, found at its first test.
        mutable Placement* placement = nullptr;
    };
    struct CanvasOrder {
        const Canvas* canvas;
        int sortingOrder;
        bool overrideSorting;
    };
    struct Targets {
        std::uint64_t version = ~std::uint64_t{0};
        std::vector<CanvasOrder> canvases;
        std::vector<Target> list;
    };
    const std::vector<Target>& targets() const;
    // Whether the target's rectangle holds the screen point, from its kept placement.
    bool Holds(const Target& target, glm::vec2 position) const;
    // Whether a canvas group on a target that holds the point, or above it, lets taps through.
    bool BlockedByGroup(const Target& target) const;

    std::deque<PointerInput> queue_;
    std::map<int, PointerEventData> pointers_;
    engine::FrameHooks::Handle hook_ = 0;
    bool delivering_ = false;
    mutable Targets targets_;
    // Where each tested graphic lies on the screen, kept while nothing that decides it has
    // changed: placing them again was most of what a hit test cost.
    std::unique_ptr<Placements> placements_;
};

}  // namespace ui

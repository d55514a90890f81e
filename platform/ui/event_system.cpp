#include "platform/ui/event_system.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <unordered_map>
#include <utility>

#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/hierarchy_version.hpp"
#include "platform/engine/same_bits.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/draw_order.hpp"
#include "platform/ui/event_handlers.hpp"
#include "platform/ui/execute_events.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/physics_raycaster.hpp"
#include "platform/ui/rect_transform.hpp"

namespace ui {

namespace {

// What decides where a rectangle lies on the screen, besides the rectangles above it: its own
// layout, scale and turn and, for a root canvas, its scale factor and the screen. Words only:
// compared bit for bit.
struct Layout {
    glm::vec2 anchorMin{0, 0};
    glm::vec2 anchorMax{0, 0};
    glm::vec2 pivot{0, 0};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{0, 0};
    glm::vec3 scale{0, 0, 0};
    glm::quat rotation{0, 0, 0, 0};
    float scaleFactor = 0;
    int width = 0;
    int height = 0;
};

Layout LayoutOf(const RectTransform& rect, const Canvas* root) {
    Layout layout;
    layout.anchorMin = rect.anchorMin;
    layout.anchorMax = rect.anchorMax;
    layout.pivot = rect.pivot;
    layout.anchoredPosition = rect.anchoredPosition;
    layout.sizeDelta = rect.sizeDelta;
    layout.scale = rect.transform().localScale();
    layout.rotation = rect.transform().localRotation();
    if (root != nullptr) {
        layout.scaleFactor = root->scaleFactor();
        layout.width = rect.engine().screen().width;
        layout.height = rect.engine().screen().height;
    }
    return layout;
}

}  // namespace

// One rectangle's kept placement. Its epoch moves on whenever its layout, or that of any
// rectangle above it, is seen to differ from the last look: a screen test worked out at the
// same epoch still holds.
struct EventSystem::Placement {
    Layout layout;
    bool seen = false;
    // The scenes' structure version when its links were looked up (the element keeps them on
    // the same version): a root canvas is placed on the screen alone, any other element within
    // its rect parent's. An element with neither (below an object without a rectangle) is
    // worked out afresh at every test.
    std::uint64_t linkedAt = ~std::uint64_t{0};
    const Canvas* root = nullptr;
    const RectTransform* parentRect = nullptr;
    Placement* parent = nullptr;
    bool keepable = false;
    // The test it was last looked at in, and the epochs of its own last change and of the last
    // one here or above.
    std::uint64_t checkedAt = 0;
    std::uint64_t changedAt = 0;
    std::uint64_t epoch = 0;
    // The screen test, as worked out at `testEpoch`.
    std::uint64_t testEpoch = ~std::uint64_t{0};
    bool flat = false;
    glm::mat3 fromScreen{1.0f};
    Rect rect;
    // The canvas groups on its object and above, as listed at the structure version
    // `groupsAt`: only a change of parent or of components makes another list.
    std::uint64_t groupsAt = ~std::uint64_t{0};
    std::vector<CanvasGroup*> groups;
};

struct EventSystem::Placements {
    std::unordered_map<const RectTransform*, Placement> kept;
    std::uint64_t test = 0;
    std::uint64_t epochs = 0;

    Placement& Of(const RectTransform& rect) { return kept[&rect]; }

    // The placement's epoch in this test, its layout and those above it looked at once.
    std::uint64_t Check(const RectTransform& rect, Placement& placement) {
        if (placement.checkedAt == test) {
            return placement.epoch;
        }
        placement.checkedAt = test;
        const std::uint64_t structure = engine::GameObject::structureVersion();
        if (placement.linkedAt != structure) {
            // Most changes to the structure are elsewhere: what is kept holds while the links
            // are the same.
            placement.linkedAt = structure;
            const Canvas* root = rect.rootCanvasHere();
            const RectTransform* parentRect =
                root == nullptr ? rect.parentRectTransform() : nullptr;
            if (root != placement.root || parentRect != placement.parentRect) {
                placement.root = root;
                placement.parentRect = parentRect;
                placement.seen = false;
                // Kept placements stay where they are, each under its rectangle's address,
                // until they are all let go together.
                placement.parent = parentRect == nullptr ? nullptr : &Of(*parentRect);
            }
            placement.keepable = root != nullptr || parentRect != nullptr;
        }
        const Layout layout = LayoutOf(rect, placement.root);
        if (!placement.keepable || !placement.seen || !engine::SameBits(layout, placement.layout)) {
            placement.layout = layout;
            placement.seen = true;
            placement.changedAt = ++epochs;
        }
        const std::uint64_t above =
            placement.parent == nullptr ? 0 : Check(*placement.parentRect, *placement.parent);
        placement.epoch = std::max(placement.changedAt, above);
        return placement.epoch;
    }
};

EventSystem::EventSystem() : placements_(std::make_unique<Placements>()) {}

EventSystem::~EventSystem() = default;

void EventSystem::Awake() {
    hook_ = engine().hooks().Add(engine::FramePoint::DeliverInput, [this] { Deliver(); });
}

void EventSystem::OnDestroy() {
    engine().hooks().Remove(hook_);
}

EventSystem* EventSystem::current(const engine::Engine& engine) {
    const std::vector<EventSystem*> found = engine.FindObjectsOfType<EventSystem>();
    for (EventSystem* system : found) {
        if (!system->isDestroyed()) {
            return system;
        }
    }
    return nullptr;
}

const std::vector<EventSystem::Target>& EventSystem::targets() const {
    // Every canvas's order, with the hierarchy, decides what is drawn in which order; the
    // orders are plain fields, so they are compared rather than followed.
    bool same = targets_.version == engine::HierarchyVersion();
    for (std::size_t i = 0; same && i < targets_.canvases.size(); ++i) {
        const CanvasOrder& kept = targets_.canvases[i];
        same = kept.canvas->sortingOrder == kept.sortingOrder &&
               kept.canvas->overrideSorting == kept.overrideSorting;
    }
    if (same) {
        return targets_.list;
    }
    targets_.version = engine::HierarchyVersion();
    targets_.list.clear();
    // Placements of rectangles gone or hidden for good would otherwise stay kept for ever.
    if (placements_->kept.size() > 4 * targets_.list.capacity() + 256) {
        placements_->kept.clear();
    }
    thread_local std::vector<DrawnObject> order;
    thread_local std::vector<Canvas*> canvases;
    DrawOrder(engine(), order, &canvases);
    // A canvas inactive now is made active before it draws, which moves the hierarchy's version.
    targets_.canvases.clear();
    for (const Canvas* canvas : canvases) {
        targets_.canvases.push_back({canvas, canvas->sortingOrder, canvas->overrideSorting});
    }
    for (auto at = order.rbegin(); at != order.rend(); ++at) {
        if (at->graphic != nullptr && at->rect != nullptr) {
            targets_.list.push_back({at->object, at->graphic, at->rect, nullptr});
        }
    }
    return targets_.list;
}

void EventSystem::UiHits(glm::vec2 position, bool firstOnly,
                         std::vector<RaycastResult>& results) const {
    // Nothing changes while the graphics are tested: their common parents are placed once.
    const RectTransform::SharedReads sameLayout;
    ++placements_->test;
    for (const Target& target : targets()) {
        engine::GameObject& object = *target.object;
        if (!target.graphic->raycastTarget || object.isDestroyed() || !Holds(target, position) ||
            BlockedByGroup(target)) {
            continue;
        }
        results.push_back({&object, nullptr, 0, position, glm::vec3(position, 0)});
        if (firstOnly) {
            return;
        }
    }
}

bool EventSystem::Holds(const Target& target, glm::vec2 position) const {
    // As RectTransform::ContainsScreenPoint, with the inverse kept.
    if (target.placement == nullptr) {
        target.placement = &placements_->Of(*target.rect);
    }
    Placement& placement = *target.placement;
    const std::uint64_t epoch = placements_->Check(*target.rect, placement);
    if (placement.testEpoch != epoch) {
        const glm::mat3 toScreen = target.rect->localToScreen();
        placement.flat = std::abs(glm::determinant(toScreen)) < 1e-12f;
        placement.fromScreen = placement.flat ? glm::mat3(1.0f) : glm::inverse(toScreen);
        placement.rect = target.rect->rect();
        placement.testEpoch = epoch;
    }
    return !placement.flat &&
           placement.rect.Contains(glm::vec2(placement.fromScreen * glm::vec3(position, 1.0f)));
}

bool EventSystem::BlockedByGroup(const Target& target) const {
    // Asked of a target that holds the point, so its placement is at hand. The groups' flags
    // are read at each test.
    Placement& placement = *target.placement;
    const std::uint64_t structure = engine::GameObject::structureVersion();
    if (placement.groupsAt != structure) {
        placement.groups = target.object->GetComponentsInParent<CanvasGroup>(true);
        placement.groupsAt = structure;
    }
    return std::any_of(placement.groups.begin(), placement.groups.end(),
                       [](const CanvasGroup* group) { return !group->blocksRaycasts; });
}

std::vector<RaycastResult> EventSystem::WorldHits(glm::vec2 position) const {
    std::vector<RaycastResult> world;
    PointerEventData probe;
    probe.position = position;
    for (PhysicsRaycaster* raycaster : engine().FindObjectsOfType<PhysicsRaycaster>()) {
        raycaster->Raycast(probe, world);
    }
    std::stable_sort(
        world.begin(), world.end(),
        [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
    return world;
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 position) const {
    std::vector<RaycastResult> results;
    UiHits(position, false, results);
    const std::vector<RaycastResult> world = WorldHits(position);
    results.insert(results.end(), world.begin(), world.end());
    return results;
}

RaycastResult EventSystem::Top(glm::vec2 position) const {
    // The first of RaycastAll without testing what lies below it: a screen full of panels
    // holds many graphics, and each test places its rectangle on the screen.
    // The room for the UI's hit is kept: no handler runs while the graphics are tested.
    thread_local std::vector<RaycastResult> hits;
    hits.clear();
    UiHits(position, true, hits);
    if (!hits.empty()) {
        return hits.front();
    }
    const std::vector<RaycastResult> world = WorldHits(position);
    return world.empty() ? RaycastResult{} : world.front();
}

void EventSystem::Deliver() {
    delivering_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{delivering_};
    // Good for the input delivered right after the press only.
    std::optional<PressHit> pressHit;
    while (!queue_.empty()) {
        const PointerInput input = queue_.front();
        queue_.pop_front();
        const std::optional<PressHit> justPressed = std::exchange(pressHit, std::nullopt);
        switch (input.kind) {
            case PointerInput::Kind::NextFrame:
                return;
            case PointerInput::Kind::Down:
                pressHit = Press(input.pointerId, input.position);
                break;
            case PointerInput::Kind::Move:
                Move(input.pointerId, input.position);
                break;
            case PointerInput::Kind::Up:
                Release(input.pointerId, input.position, justPressed ? &*justPressed : nullptr);
                break;
            case PointerInput::Kind::Scroll:
                Scroll(input.position, input.scrollDelta);
                break;
        }
    }
}

std::optional<EventSystem::PressHit> EventSystem::Press(int id, glm::vec2 position) {
    if (pointers_.contains(id)) {
        Release(id, position);
    }
    PointerEventData& data = pointers_[id];
    data = PointerEventData{};
    data.pointerId = id;
    data.position = position;
    data.pressPosition = position;
    data.eligibleForClick = true;
    data.pointerCurrentRaycast = Top(position);
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    engine::GameObject* hit = data.pointerCurrentRaycast.gameObject;
    engine::GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    const bool downHandled = press != nullptr;
    if (press == nullptr) {
        press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    }
    data.pointerPress = engine::WeakRef<engine::GameObject>(press);
    data.rawPointerPress = engine::WeakRef<engine::GameObject>(hit);
    data.pointerDrag =
        engine::WeakRef<engine::GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(hit));
    if (downHandled) {
        return std::nullopt;
    }
    return PressHit{id, position, data.pointerCurrentRaycast};
}

void EventSystem::Move(int id, glm::vec2 position) {
    auto found = pointers_.find(id);
    if (found == pointers_.end()) {
        // A hovering pointer: only its move is told.
        PointerEventData hover;
        hover.pointerId = id;
        hover.position = position;
        hover.pointerCurrentRaycast = Top(position);
        ExecuteEvents::ExecuteHierarchy<IPointerMoveHandler>(
            hover.pointerCurrentRaycast.gameObject,
            [&](IPointerMoveHandler& handler) { handler.OnPointerMove(hover); });
        return;
    }
    PointerEventData& data = found->second;
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = Top(position);
    ExecuteEvents::ExecuteHierarchy<IPointerMoveHandler>(
        data.pointerCurrentRaycast.gameObject,
        [&](IPointerMoveHandler& handler) { handler.OnPointerMove(data); });

    engine::GameObject* drag = data.pointerDrag.get();
    if (drag == nullptr) {
        return;
    }
    if (!data.dragging &&
        glm::length(position - data.pressPosition) >= static_cast<float>(pixelDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(
            drag, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) {
        return;
    }
    // A drag taken by another object than the press ends the press: no click follows.
    if (engine::GameObject* press = data.pointerPress.get(); press != nullptr && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            press, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = {};
        data.rawPointerPress = {};
    }
    ExecuteEvents::Execute<IDragHandler>(drag,
                                         [&](IDragHandler& handler) { handler.OnDrag(data); });
}

void EventSystem::Release(int id, glm::vec2 position, const PressHit* pressHit) {
    auto found = pointers_.find(id);
    if (found == pointers_.end()) {
        return;
    }
    const bool moved = position != found->second.position;
    if (moved) {
        Move(id, position);
    }
    PointerEventData data = found->second;
    pointers_.erase(found);
    data.delta = {0, 0};
    // Nothing ran since the press tested the same point, unless a move was delivered first.
    const bool sameAsPress = pressHit != nullptr && !moved && pressHit->pointerId == id &&
                             engine::SameBits(pressHit->position, position);
    data.pointerCurrentRaycast = sameAsPress ? pressHit->hit : Top(position);
    engine::GameObject* press = data.pointerPress.get();
    ExecuteEvents::Execute<IPointerUpHandler>(
        press, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    engine::GameObject* clickHandler =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject);
    if (press != nullptr && press == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
    if (engine::GameObject* drag = data.pointerDrag.get(); drag != nullptr && data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(
            drag, [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }
}

void EventSystem::Scroll(glm::vec2 position, glm::vec2 delta) {
    PointerEventData data;
    data.pointerId = -1;
    data.position = position;
    data.scrollDelta = delta;
    data.pointerCurrentRaycast = Top(position);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
        data.pointerCurrentRaycast.gameObject,
        [&](IScrollHandler& handler) { handler.OnScroll(data); });
}

void EventSystem::Fields(engine::FieldVisitor& visit) {
    visit("pixelDragThreshold", pixelDragThreshold);
}

}  // namespace ui

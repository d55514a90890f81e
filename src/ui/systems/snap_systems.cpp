#include "ui/systems/snap_systems.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "frame/canvas_helper.hpp"
#include "gen/game.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/same_bits.hpp"
#include "platform/engine/screen.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace UI::Systems {

namespace {

[[gnu::always_inline]] inline std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

template <int N>
std::uint32_t* Put(std::uint32_t* at, const glm::vec<N, float>& value) {
    for (int i = 0; i < N; ++i) {
        *at++ = Bits(value[i]);
    }
    return at;
}

// Inputs are compared bit for bit: one that compares the same gives the same placing.
using engine::SameBits;

// An element's components, read in line: the generated accessors are calls, and an element
// whose inputs stand still costs little more than these reads.
template <class Component, class Entity>
[[gnu::always_inline]] inline Component* Slot(const Entity& entity, int index) {
    return static_cast<Component*>(entity.GetComponent(index));
}

// The bits in which two values differ, ored into one word: zero when they hold the same bits
// (as SameBits), so that many are compared with one test. Pairs of floats are taken as one
// 64-bit word.
[[gnu::always_inline]] inline std::uint64_t Differ(const glm::vec2& a, const glm::vec2& b) {
    return std::bit_cast<std::uint64_t>(a) ^ std::bit_cast<std::uint64_t>(b);
}

[[gnu::always_inline]] inline std::uint64_t Differ(const glm::vec3& a, const glm::vec3& b) {
    return Differ(glm::vec2(a), glm::vec2(b)) | (Bits(a.z) ^ Bits(b.z));
}

[[gnu::always_inline]] inline std::uint64_t Differ(const ui::Rect& a, const ui::Rect& b) {
    return Differ(a.min(), b.min()) | Differ(a.size(), b.size());
}

bool SameView(const engine::Camera::Projection& a, const engine::Camera::Projection& b) {
    return SameBits(a.inverseRotation.x, b.inverseRotation.x) &&
           SameBits(a.inverseRotation.y, b.inverseRotation.y) &&
           SameBits(a.inverseRotation.z, b.inverseRotation.z) &&
           SameBits(a.inverseRotation.w, b.inverseRotation.w) && SameBits(a.position, b.position) &&
           a.orthographic == b.orthographic && SameBits(a.orthographicSize, b.orthographicSize) &&
           SameBits(a.tanHalfFieldOfView, b.tanHalfFieldOfView) && SameBits(a.aspect, b.aspect) &&
           SameBits(a.screen, b.screen);
}

}  // namespace

SnapSystemBase::SnapSystemBase(Contexts& contexts, const ecs::Matcher& matcher)
    : _contexts(contexts), _group(contexts.uI().GetGroup(matcher)) {
    _entered = _group.OnEntityAdded.Subscribe(
        [this](ecs::Group<UIEntity>&, UIEntity* entity, int, ecs::IComponent*) {
            _pending.Set(true);
            TakeBufferFromRecords();
            _inOrder = false;
            Forget();
            bool misplaced = false;
            Place(*entity, RecordOf(entity, _placed.size(), misplaced));
            Forget();
        });
    _left = _group.OnEntityRemoved.Subscribe([this](ecs::Group<UIEntity>&, UIEntity* entity, int,
                                                    ecs::IComponent*) {
        TakeBufferFromRecords();
        _inOrder = false;
        ++_removed;
        // Taken out rather than cleared: the others stay in the group's order.
        const auto found = std::find_if(_placed.begin(), _placed.end(), [&](const Placed& placed) {
            return placed.entity == entity;
        });
        if (found != _placed.end()) {
            _placed.erase(found);
        }
    });
}

void SnapSystemBase::TakeBufferFromRecords() {
    if (!_readingRecords || _bufferTaken) {
        return;
    }
    _buffer.clear();
    // Bounded by the records there are: a pass left by an exception leaves the flag set until
    // the next pass, which takes the members afresh or reads the records again.
    const std::size_t count = std::min(_passCount, _placed.size());
    for (std::size_t i = 0; i < count; ++i) {
        _buffer.push_back(_placed[i].entity);
    }
    _bufferTaken = true;
}

void SnapSystemBase::Forget() {
    ++_pass;
    _lastParent = nullptr;
    _viewTaken = false;
    _view = nullptr;
}

SnapSystemBase::Placed& SnapSystemBase::RecordOf(UIEntity* entity, std::size_t at,
                                                 bool& misplaced) {
    if (at < _placed.size() && _placed[at].entity == entity) {
        return _placed[at];
    }
    misplaced = true;
    for (Placed& placed : _placed) {
        if (placed.entity == entity) {
            return placed;
        }
    }
    _placed.push_back(Placed{});
    _placed.back().entity = entity;
    return _placed.back();
}

void SnapSystemBase::Reorder() {
    std::vector<Placed> ordered;
    ordered.reserve(_placed.size());
    const auto take = [&](const UIEntity* entity) {
        for (Placed& placed : _placed) {
            if (placed.entity == entity) {
                ordered.push_back(placed);
                placed.entity = nullptr;
                return;
            }
        }
    };
    for (const UIEntity* entity : _group) {
        take(entity);
    }
    _placed = std::move(ordered);
}

[[gnu::noinline]] void SnapSystemBase::TakeView() {
    // The camera's entity looked up once, its component read in line.
    const GameEntity* holder = _contexts.game().mainCameraEntity();
    const engine::Camera* camera = holder == nullptr
                                       ? nullptr
                                       : Slot<View::Components::Game::MainCameraComponent>(
                                             *holder, GameComponentsLookup::MainCamera)
                                             ->Value;
    if (camera != nullptr) {
        const engine::Screen& screen = camera->engine().screen();
        const std::array<std::uint64_t, 4> from{
            (std::uint64_t{static_cast<std::uint32_t>(camera->InstanceId())} << 32) |
                std::uint64_t{camera->orthographic},
            camera->transform().worldVersion(),
            (std::uint64_t{Bits(camera->fieldOfView)} << 32) | Bits(camera->orthographicSize),
            (std::uint64_t{static_cast<std::uint32_t>(screen.width)} << 32) |
                static_cast<std::uint32_t>(screen.height)};
        if (!_lastView || from != _lastViewFrom) {
            const engine::Camera::Projection view = camera->CurrentProjection();
            if (!_lastView || !SameView(*_lastView, view)) {
                ++_viewStamp;
                _lastView = view;
            }
            _lastViewFrom = from;
        }
        _view = &*_lastView;
    }
    _viewTaken = true;
}

// Inlined into both systems' placing: most elements only compare their inputs, and the calls
// cost as much as the comparing. What changes something stays out of line.
[[gnu::always_inline]] inline bool SnapSystemBase::PlaceAt(UIEntity& entity, Placed& placed,
                                                           const glm::vec3& world) {
    ui::RectTransform* rect =
        Slot<UI::Components::RectComponent>(entity, UIComponentsLookup::Rect)->Value.get();
    if (!_viewTaken) {
        TakeView();
    }
    if (rect == nullptr || !_view) {
        return false;
    }
    const engine::Transform& own = rect->transform();
    const ui::Rect& parentRect = ParentRectOf(*rect, own.parent(), placed.parentAt);
    // Compared where they stand; gathered again only for placing. The words are read only
    // once the element and the view are known to be the same, so that they go straight from
    // their places into the test.
    if (placed.rect == rect && placed.viewStamp == _viewStamp) {
        const Inputs& was = placed.inputs;
        const std::uint64_t differ =
            Differ(was.world, world) | Differ(was.parentRect, parentRect) |
            Differ(was.anchorMin, rect->anchorMin) | Differ(was.anchorMax, rect->anchorMax) |
            Differ(was.pivot, rect->pivot) | Differ(was.anchoredPosition, rect->anchoredPosition) |
            Differ(was.localPosition, own.localPosition());
        if (differ == 0) {
            return true;
        }
    }
    Replace(*rect, placed, world, parentRect);
    return true;
}

[[gnu::noinline]] void SnapSystemBase::Replace(ui::RectTransform& rect, Placed& placed,
                                               const glm::vec3& world, const ui::Rect& parentRect) {
    static_assert(sizeof(Inputs) == 18 * sizeof(float), "no padding bits to compare");
    const Inputs now{world,
                     parentRect,
                     rect.anchorMin,
                     rect.anchorMax,
                     rect.pivot,
                     rect.anchoredPosition,
                     rect.transform().localPosition()};
    rect.SetLocalPosition(
        Core::Helpers::CanvasHelper::WorldPosToRectPos(*_view, now.parentRect.size(), now.world),
        now.parentRect);
    placed.rect = &rect;
    placed.viewStamp = _viewStamp;
    placed.inputs = now;
    placed.inputs.anchoredPosition = rect.anchoredPosition;
    placed.inputs.localPosition = rect.transform().localPosition();
}

std::array<std::uint32_t, 7> SnapSystemBase::Scaling(const ui::CanvasScaler* scaler,
                                                     const ui::RectTransform& rect) {
    std::array<std::uint32_t, 7> bits{};
    const engine::Screen& screen = rect.engine().screen();
    bits[0] = static_cast<std::uint32_t>(screen.width);
    bits[1] = static_cast<std::uint32_t>(screen.height);
    if (scaler != nullptr) {
        bits[2] = static_cast<std::uint32_t>(scaler->uiScaleMode);
        bits[3] = Bits(scaler->scaleFactor);
        Put(bits.data() + 4, scaler->referenceResolution);
        bits[6] = Bits(scaler->matchWidthOrHeight);
    }
    return bits;
}

bool SnapSystemBase::SameChain(const ParentRect& kept) {
    std::size_t at = 0;
    for (const engine::Transform* up = kept.parent; up != nullptr; up = up->parent(), ++at) {
        const engine::GameObject& object = up->gameObject();
        if (at == kept.chain.size() || kept.chain[at].first != object.InstanceId() ||
            kept.chain[at].second != object.componentsVersion()) {
            return false;
        }
    }
    return at == kept.chain.size();
}

bool SnapSystemBase::Holds(ParentRect& kept, const ui::RectTransform& rect) {
    if (kept.structure != engine::GameObject::structureVersion()) {
        if (!SameChain(kept)) {
            return false;
        }
        kept.structure = engine::GameObject::structureVersion();
    }
    if (kept.screenSized) {
        return true;
    }
    for (const Level& level : kept.levels) {
        const ui::RectTransform& now = *level.rect;
        if ((Differ(level.anchorMin, now.anchorMin) | Differ(level.anchorMax, now.anchorMax) |
             Differ(level.sizeDelta, now.sizeDelta) | Differ(level.pivot, now.pivot)) != 0) {
            return false;
        }
    }
    return SameBits(Scaling(kept.scaler, rect), kept.scaling);
}

void SnapSystemBase::Take(ParentRect& kept, const ui::RectTransform& rect) {
    kept.taken = true;
    kept.structure = engine::GameObject::structureVersion();
    kept.chain.clear();
    for (const engine::Transform* up = kept.parent; up != nullptr; up = up->parent()) {
        const engine::GameObject& object = up->gameObject();
        kept.chain.emplace_back(object.InstanceId(), object.componentsVersion());
    }
    kept.levels.clear();
    kept.screenSized = rect.parentRectTransform() == nullptr;
    if (kept.screenSized) {
        return;
    }
    kept.rect = rect.parentRect();
    // The levels a rectangle is worked out from: up through the rect parents to a root
    // canvas, or to an element with no rect parent, sized by the screen and its nearest canvas.
    ui::Canvas* canvas = nullptr;
    for (const ui::RectTransform* level = rect.parentRectTransform(); level != nullptr;) {
        kept.levels.push_back(
            Level{level, level->anchorMin, level->anchorMax, level->sizeDelta, level->pivot});
        if ((canvas = level->rootCanvasHere()) != nullptr) {
            break;
        }
        const ui::RectTransform* up = level->parentRectTransform();
        if (up == nullptr) {
            canvas = ui::Canvas::Nearest(level->gameObject());
        }
        level = up;
    }
    kept.scaler =
        canvas == nullptr ? nullptr : canvas->rootCanvas().GetComponent<ui::CanvasScaler>();
    kept.scaling = Scaling(kept.scaler, rect);
}

[[gnu::always_inline]] inline const ui::Rect& SnapSystemBase::ParentRectOf(
    const ui::RectTransform& rect, const engine::Transform* parent, std::size_t& at) {
    // The elements of one list follow each other under one parent: most are under the parent
    // of the element before.
    if (parent != nullptr && parent == _lastParent) {
        at = _lastParentAt;
        return _parentRects[at].rect;
    }
    // Else most are under a parent already checked in this pass, where it stood before.
    if (parent != nullptr && at < _parentRects.size()) {
        const ParentRect& kept = _parentRects[at];
        if (kept.parent == parent && kept.checkedIn == _pass && !kept.screenSized) {
            _lastParent = parent;
            _lastParentAt = at;
            return kept.rect;
        }
    }
    return CheckParentRect(rect, parent, at);
}

[[gnu::noinline]] const ui::Rect& SnapSystemBase::CheckParentRect(const ui::RectTransform& rect,
                                                                  const engine::Transform* parent,
                                                                  std::size_t& at) {
    if (parent == nullptr) {
        _screenRect = rect.parentRect();
        return _screenRect;
    }
    ParentRect* kept = nullptr;
    if (at < _parentRects.size() && _parentRects[at].parent == parent) {
        kept = &_parentRects[at];
    } else {
        for (std::size_t i = 0; i < _parentRects.size(); ++i) {
            if (_parentRects[i].parent == parent) {
                at = i;
                kept = &_parentRects[i];
                break;
            }
        }
        if (kept == nullptr) {
            at = _parentRects.size();
            kept = &_parentRects.emplace_back();
            kept->parent = parent;
            kept->checkedIn = _pass - 1;
        }
    }
    if (kept->checkedIn != _pass) {
        if (!kept->taken || !Holds(*kept, rect)) {
            Take(*kept, rect);
        }
        kept->checkedIn = _pass;
    }
    if (kept->screenSized) {
        _screenRect = rect.parentRect();
        return _screenRect;
    }
    _lastParent = parent;
    _lastParentAt = at;
    return kept->rect;
}

template <class System>
void SnapSystemBase::PlaceAll(System& system) {
    // A pass over no elements, with no record or rectangle kept from before, would change
    // nothing but the pass count (a list that is empty most frames).
    if (_group.count() == 0 && _placed.empty() && _parentRects.empty()) {
        _pending.Set(false);
        return;
    }
    Forget();
    // Until an element leaves during the pass, every element taken is still in the group.
    const std::uint64_t removed = _removed;
    bool misplaced = false;
    std::size_t i = 0;
    std::size_t count = 0;
    const bool inOrder = _inOrder;
    // Cleared by any element entering or leaving from here on.
    _inOrder = true;
    if (inOrder) {
        // The members are the records' elements, each at its own index, until one enters or
        // leaves: then the members the pass began with are taken into the buffer, before the
        // records change, and the pass goes on from there as below.
        count = _placed.size();
        _passCount = count;
        _bufferTaken = false;
        _readingRecords = true;
        for (; i < count && !_bufferTaken; ++i) {
            Placed& placed = _placed[i];
            system.PlaceOne(*placed.entity, placed);
        }
        _readingRecords = false;
    } else {
        _readingRecords = false;
        _buffer.clear();
        for (UIEntity* entity : _group) {
            _buffer.push_back(entity);
        }
        count = _buffer.size();
    }
    // Placing neither adds to nor takes from the buffer, even as elements enter or leave.
    UIEntity* const* const buffer = _buffer.data();
    for (; i < count; ++i) {
        if (_removed == removed || _group.ContainsEntity(buffer[i])) {
            system.PlaceOne(*buffer[i], RecordOf(buffer[i], i, misplaced));
        }
    }
    if (misplaced || _removed != removed ||
        _placed.size() != static_cast<std::size_t>(_group.count())) {
        Reorder();
        _inOrder = _placed.size() == static_cast<std::size_t>(_group.count());
    }
    // Parents no element is under any more.
    std::erase_if(_parentRects, [&](const ParentRect& kept) { return kept.checkedIn != _pass; });
    // Rectangles and the camera change between frames, and an element placed on entering is
    // placed alone.
    Forget();
    _pending.Set(_group.count() != 0 || !_placed.empty() || !_parentRects.empty());
}

SnapTargetSystem::SnapTargetSystem(Contexts& contexts)
    : SnapSystemBase(contexts, UIMatcher::AllOf({UIMatcher::Rect(), UIMatcher::SnapTarget()})) {}

[[gnu::always_inline]] inline void SnapTargetSystem::PlaceOne(UIEntity& entity, Placed& placed) {
    engine::GameObject* target =
        Slot<UI::Components::SnapTargetComponent>(entity, UIComponentsLookup::SnapTarget)
            ->Target.get();
    if (target == nullptr) {
        entity.RemoveSnapTarget();
        return;
    }
    // The target's world point is its parent's world placement applied to its local position:
    // while neither changed, it is the point worked out last time. While the target's own
    // placement is current with the version it had then, neither did.
    const engine::Transform& transform = target->transform();
    const std::uint64_t current = transform.currentWorldVersion();
    if (current == 0 || placed.targetVersion != current ||
        placed.targetId != transform.InstanceId()) {
        const engine::Transform* parent = transform.parent();
        bool moved = false;
        if (parent == nullptr) {
            // Kept as the point, but not as worked out from a parent.
            const glm::vec3 local = transform.localPosition();
            moved = placed.sourced || Differ(placed.sourceWorld, local) != 0;
            placed.sourced = false;
            placed.sourceWorld = local;
        } else {
            const std::uint64_t version = parent->worldVersion();
            moved = !placed.sourced || placed.sourceParent != parent->InstanceId() ||
                    placed.sourceVersion != version ||
                    Differ(placed.sourceLocal, transform.localPosition()) != 0;
            if (moved) {
                Source(placed, transform, *parent, version);
            }
        }
        // A target that stands still has its placement worked out now (once, if stale), so
        // that from the next pass its version alone says it still stands; one that moves is
        // left as it is (0 while stale, which matches nothing).
        placed.targetId = transform.InstanceId();
        placed.targetVersion = moved ? transform.currentWorldVersion() : transform.worldVersion();
    }
    // Read where it is kept, not copied out: most elements only compare it.
    if (!PlaceAt(entity, placed, placed.sourceWorld)) {
        return;
    }
    if (entity.HasComponent(UIComponentsLookup::InstantSnap)) {
        entity.isInstantSnap(false);
        entity.RemoveSnapTarget();
    }
}

[[gnu::noinline]] void SnapTargetSystem::Source(Placed& placed, const engine::Transform& transform,
                                                const engine::Transform& parent,
                                                std::uint64_t version) {
    placed.sourced = true;
    placed.sourceParent = parent.InstanceId();
    placed.sourceVersion = version;
    placed.sourceLocal = transform.localPosition();
    placed.sourceWorld = transform.position();
}

void SnapTargetSystem::Place(UIEntity& entity, Placed& placed) {
    PlaceOne(entity, placed);
}

SnapPointSystem::SnapPointSystem(Contexts& contexts)
    : SnapSystemBase(contexts, UIMatcher::AllOf({UIMatcher::Rect(), UIMatcher::SnapPoint()})) {}

[[gnu::always_inline]] inline void SnapPointSystem::PlaceOne(UIEntity& entity, Placed& placed) {
    if (!PlaceAt(entity, placed,
                 Slot<UI::Components::SnapPointComponent>(entity, UIComponentsLookup::SnapPoint)
                     ->Value)) {
        return;
    }
    if (entity.HasComponent(UIComponentsLookup::InstantSnap)) {
        entity.isInstantSnap(false);
        entity.RemoveSnapPoint();
    }
}

void SnapPointSystem::Place(UIEntity& entity, Placed& placed) {
    PlaceOne(entity, placed);
}

// The passes.
void SnapTargetSystem::Execute() {
    PlaceAll(*this);
}

void SnapPointSystem::Execute() {
    PlaceAll(*this);
}

}  // namespace UI::Systems

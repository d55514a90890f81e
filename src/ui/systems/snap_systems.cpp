#include "ui/systems/snap_systems.hpp"

#include <bit>
#include <cstdint>

#include "frame/canvas_helper.hpp"
#include "gen/game.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/same_bits.hpp"
#include "platform/ui/rect_transform.hpp"

namespace UI::Systems {

namespace {

std::uint32_t Bits(float value) {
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
            Forget();
            bool misplaced = false;
            Place(*entity, RecordOf(entity, _placed.size(), misplaced));
            Forget();
        });
    _left = _group.OnEntityRemoved.Subscribe(
        [this](ecs::Group<UIEntity>&, UIEntity* entity, int, ecs::IComponent*) {
            ++_removed;
            for (Placed& placed : _placed) {
                if (placed.entity == entity) {
                    placed = Placed{};
                    break;
                }
            }
        });
}

void SnapSystemBase::Forget() {
    _parentRects.clear();
    _viewTaken = false;
    _view.reset();
}

SnapSystemBase::Placed& SnapSystemBase::RecordOf(const UIEntity* entity, std::size_t at,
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

void SnapSystemBase::Execute() {
    Forget();
    _buffer.clear();
    for (UIEntity* entity : _group) {
        _buffer.push_back(entity);
    }
    // Until an element leaves during the pass, every element taken is still in the group.
    const std::uint64_t removed = _removed;
    bool misplaced = false;
    for (std::size_t i = 0; i < _buffer.size(); ++i) {
        if (_removed == removed || _group.ContainsEntity(_buffer[i])) {
            Place(*_buffer[i], RecordOf(_buffer[i], i, misplaced));
        }
    }
    if (misplaced || _removed != removed ||
        _placed.size() != static_cast<std::size_t>(_group.count())) {
        Reorder();
    }
    // Rectangles and the camera change between frames, and an element placed on entering is
    // placed alone.
    Forget();
}

bool SnapSystemBase::PlaceAt(UIEntity& entity, Placed& placed, const glm::vec3& world) {
    ui::RectTransform* rect = entity.rect()->Value.get();
    if (!_viewTaken) {
        GameContext& game = _contexts.game();
        const engine::Camera* camera = game.hasMainCamera() ? game.mainCamera()->Value : nullptr;
        if (camera != nullptr) {
            _view = camera->CurrentProjection();
            if (!_lastView || !SameView(*_lastView, *_view)) {
                ++_viewStamp;
                _lastView = _view;
            }
        }
        _viewTaken = true;
    }
    if (rect == nullptr || !_view) {
        return false;
    }
    engine::Transform& own = rect->transform();
    const ui::Rect& parentRect = ParentRectOf(*rect, own.parent(), placed.parentAt);
    std::array<std::uint32_t, 18> bits;
    std::uint32_t* at = Put(bits.data(), world);
    at = Put(at, glm::vec4(parentRect.x, parentRect.y, parentRect.width, parentRect.height));
    at = Put(at, rect->anchorMin);
    at = Put(at, rect->anchorMax);
    at = Put(at, rect->pivot);
    std::uint32_t* written = at;
    at = Put(at, rect->anchoredPosition);
    Put(at, own.localPosition());
    if (placed.rect == rect && placed.viewStamp == _viewStamp && SameBits(placed.bits, bits)) {
        return true;
    }
    rect->SetLocalPosition(
        Core::Helpers::CanvasHelper::WorldPosToRectPos(*_view, parentRect.size(), world),
        parentRect);
    at = Put(written, rect->anchoredPosition);
    Put(at, own.localPosition());
    placed.rect = rect;
    placed.viewStamp = _viewStamp;
    placed.bits = bits;
    return true;
}

const ui::Rect& SnapSystemBase::ParentRectOf(const ui::RectTransform& rect,
                                             const engine::Transform* parent, std::size_t& at) {
    if (parent == nullptr) {
        _screenRect = rect.parentRect();
        return _screenRect;
    }
    if (at < _parentRects.size() && _parentRects[at].parent == parent) {
        return _parentRects[at].rect;
    }
    for (std::size_t i = 0; i < _parentRects.size(); ++i) {
        if (_parentRects[i].parent == parent) {
            at = i;
            return _parentRects[i].rect;
        }
    }
    at = _parentRects.size();
    _parentRects.push_back({parent, rect.parentRect()});
    return _parentRects.back().rect;
}

SnapTargetSystem::SnapTargetSystem(Contexts& contexts)
    : SnapSystemBase(contexts, UIMatcher::AllOf({UIMatcher::Rect(), UIMatcher::SnapTarget()})) {}

void SnapTargetSystem::Place(UIEntity& entity, Placed& placed) {
    engine::GameObject* target = entity.snapTarget()->Target.get();
    if (target == nullptr) {
        entity.RemoveSnapTarget();
        return;
    }
    // The target's world point is its parent's world placement applied to its local position:
    // while neither changed, it is the point worked out last time.
    const engine::Transform& transform = target->transform();
    const engine::Transform* parent = transform.parent();
    glm::vec3 world;
    if (parent == nullptr) {
        world = transform.localPosition();
    } else {
        const std::uint64_t version = parent->worldVersion();
        std::array<std::uint32_t, 3> local;
        Put(local.data(), transform.localPosition());
        if (placed.sourced && placed.sourceParent == parent->InstanceId() &&
            placed.sourceVersion == version && SameBits(placed.sourceLocal, local)) {
            world = placed.sourceWorld;
        } else {
            world = transform.position();
            placed.sourced = true;
            placed.sourceParent = parent->InstanceId();
            placed.sourceVersion = version;
            placed.sourceLocal = local;
            placed.sourceWorld = world;
        }
    }
    if (!PlaceAt(entity, placed, world)) {
        return;
    }
    if (entity.isInstantSnap()) {
        entity.isInstantSnap(false);
        entity.RemoveSnapTarget();
    }
}

SnapPointSystem::SnapPointSystem(Contexts& contexts)
    : SnapSystemBase(contexts, UIMatcher::AllOf({UIMatcher::Rect(), UIMatcher::SnapPoint()})) {}

void SnapPointSystem::Place(UIEntity& entity, Placed& placed) {
    if (!PlaceAt(entity, placed, entity.snapPoint()->Value)) {
        return;
    }
    if (entity.isInstantSnap()) {
        entity.isInstantSnap(false);
        entity.RemoveSnapPoint();
    }
}

}  // namespace UI::Systems

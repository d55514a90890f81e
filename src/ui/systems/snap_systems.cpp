#include "ui/systems/snap_systems.hpp"

#include "frame/canvas_helper.hpp"
#include "gen/game.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace UI::Systems {

SnapSystemBase::SnapSystemBase(Contexts& contexts, const ecs::Matcher& matcher)
    : _contexts(contexts), _group(contexts.uI().GetGroup(matcher)) {
    _entered = _group.OnEntityAdded.Subscribe(
        [this](ecs::Group<UIEntity>&, UIEntity* entity, int, ecs::IComponent*) {
            Forget();
            Place(*entity);
            Forget();
        });
}

void SnapSystemBase::Forget() {
    _parentRects.clear();
    _viewTaken = false;
    _view.reset();
}

void SnapSystemBase::Execute() {
    Forget();
    _buffer.assign(_group.begin(), _group.end());
    for (UIEntity* entity : _buffer) {
        if (_group.ContainsEntity(entity)) {
            Place(*entity);
        }
    }
    // Rectangles and the camera change between frames, and an element placed on entering is
    // placed alone.
    Forget();
}

bool SnapSystemBase::PlaceAt(UIEntity& entity, const glm::vec3& world) {
    ui::RectTransform* rect = entity.rect()->Value.get();
    if (!_viewTaken) {
        GameContext& game = _contexts.game();
        const engine::Camera* camera = game.hasMainCamera() ? game.mainCamera()->Value : nullptr;
        if (camera != nullptr) {
            _view = camera->CurrentProjection();
        }
        _viewTaken = true;
    }
    if (rect == nullptr || !_view) {
        return false;
    }
    const ui::Rect& parentRect = ParentRectOf(*rect);
    rect->SetLocalPosition(
        Core::Helpers::CanvasHelper::WorldPosToRectPos(*_view, parentRect.size(), world),
        parentRect);
    return true;
}

const ui::Rect& SnapSystemBase::ParentRectOf(const ui::RectTransform& rect) {
    const engine::Transform* parent = rect.transform().parent();
    if (parent == nullptr) {
        _screenRect = rect.parentRect();
        return _screenRect;
    }
    for (const ParentRect& known : _parentRects) {
        if (known.parent == parent) {
            return known.rect;
        }
    }
    _parentRects.push_back({parent, rect.parentRect()});
    return _parentRects.back().rect;
}

SnapTargetSystem::SnapTargetSystem(Contexts& contexts)
    : SnapSystemBase(contexts, UIMatcher::AllOf({UIMatcher::Rect(), UIMatcher::SnapTarget()})) {}

void SnapTargetSystem::Place(UIEntity& entity) {
    engine::GameObject* target = entity.snapTarget()->Target.get();
    if (target == nullptr) {
        entity.RemoveSnapTarget();
        return;
    }
    if (!PlaceAt(entity, target->transform().position())) {
        return;
    }
    if (entity.isInstantSnap()) {
        entity.isInstantSnap(false);
        entity.RemoveSnapTarget();
    }
}

SnapPointSystem::SnapPointSystem(Contexts& contexts)
    : SnapSystemBase(contexts, UIMatcher::AllOf({UIMatcher::Rect(), UIMatcher::SnapPoint()})) {}

void SnapPointSystem::Place(UIEntity& entity) {
    if (!PlaceAt(entity, entity.snapPoint()->Value)) {
        return;
    }
    if (entity.isInstantSnap()) {
        entity.isInstantSnap(false);
        entity.RemoveSnapPoint();
    }
}

}  // namespace UI::Systems

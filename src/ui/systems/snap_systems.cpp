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
            _parent = nullptr;
            Place(*entity);
            _parent = nullptr;
        });
}

void SnapSystemBase::Execute() {
    _parent = nullptr;
    _buffer.assign(_group.begin(), _group.end());
    for (UIEntity* entity : _buffer) {
        if (_group.ContainsEntity(entity)) {
            Place(*entity);
        }
    }
    // Rectangles change between frames, and an element placed on entering is placed alone.
    _parent = nullptr;
}

bool SnapSystemBase::PlaceAt(UIEntity& entity, const glm::vec3& world) {
    ui::RectTransform* rect = entity.rect()->Value.get();
    GameContext& game = _contexts.game();
    const engine::Camera* camera = game.hasMainCamera() ? game.mainCamera()->Value : nullptr;
    if (rect == nullptr || camera == nullptr) {
        return false;
    }
    const engine::Transform* parent = rect->transform().parent();
    if (parent == nullptr || parent != _parent) {
        _parentRect = rect->parentRect();
        _parent = parent;
    }
    rect->SetLocalPosition(
        Core::Helpers::CanvasHelper::WorldPosToRectPos(*camera, _parentRect.size(), world),
        _parentRect);
    return true;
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

#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/di/deps.hpp"
#include "platform/ecs/event.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/event_handlers.hpp"

class Contexts;
class ISelectedEntity;

namespace ecs {
class Entity;
}

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace tween {
class Sequence;
class Tween;
class TweenManager;
}  // namespace tween

namespace ui {
class PhysicsRaycaster;
struct RaycastResult;
}  // namespace ui

namespace UI {

// The touch surface over the tavern world: one finger pans the strategy camera's rig, two
// fingers or the wheel zoom, a tap goes to the world object under it ("Interact" objects
// first) or clears the selection in empty space. It keeps the entities' Selected flags equal
// to the UI selection and glides the rig to what gets selected.
class UIInputHandler : public engine::Component,
                       public ui::IBeginDragHandler,
                       public ui::IDragHandler,
                       public ui::IEndDragHandler,
                       public ui::IPointerClickHandler,
                       public ui::IScrollHandler,
                       public ui::IPointerDownHandler,
                       public ui::IPointerUpHandler,
                       public ui::IPointerMoveHandler {
public:
    static constexpr const char* InteractLayer = "Interact";

    UIInputHandler();

    using ConstructDeps = di::Deps<Contexts, tween::TweenManager>;
    void Construct(Contexts& contexts, tween::TweenManager& tweens);

    void OnBeginDrag(ui::PointerEventData& data) override;
    void OnDrag(ui::PointerEventData& data) override;
    void OnEndDrag(ui::PointerEventData& data) override;
    void OnPointerClick(ui::PointerEventData& data) override;
    void OnScroll(ui::PointerEventData& data) override;
    void OnPointerDown(ui::PointerEventData& data) override;
    void OnPointerUp(ui::PointerEventData& data) override;
    void OnPointerMove(ui::PointerEventData& data) override;

    void Lock() { _isLocked = true; }
    void Unlock() { _isLocked = false; }
    void ClearSelection();

    bool IsScroll() const { return _isScroll; }
    void IsScroll(bool value);
    bool IsLocked() const { return _isLocked; }
    float ZoomAmount() const { return _zoomAmount; }
    int Touches() const { return _touches; }
    void ProcessScroll(float delta);
    // The tap's rule: hits on the "Interact" layer first, then the nearest first.
    static void OrderTapHits(std::vector<ui::RaycastResult>& hits);

    void Fields(engine::FieldVisitor& visit) override;

    float _sencevity = 0.02f;
    float _sencevityDistMin = 0.5f;
    float _sencevityDistMax = 1.5f;
    float _scrollDistMin = 8;
    float _scrollDistMax = 20;
    float _sencevityScroll = 0.1f;
    float _disableScrollTimeout = 0.3f;
    engine::WeakRef<ui::PhysicsRaycaster> _raycaster;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnSelectionAdded(ISelectedEntity* selected);
    void OnSelectionUpdated(ISelectedEntity* previous, ISelectedEntity* selected);
    void OnSelectionRemoved(ISelectedEntity* previous);
    void Follow(ISelectedEntity* selected);
    // Keeps the selected entity from being handed out again while it is the selection, so a
    // destroyed one is seen as gone rather than as whatever reused it.
    void Hold(ISelectedEntity* selected);
    engine::Transform* Rig() const;
    engine::Camera* StrategyCamera() const;

    Contexts* _contexts = nullptr;
    tween::TweenManager* _tweens = nullptr;
    glm::vec2 _touchPos1{0, 0};
    glm::vec2 _touchPos2{0, 0};
    int _touch1 = 0;
    int _touch2 = 0;
    int _touches = 0;
    float _lastMagnitude = 0;
    bool _isScroll = false;
    std::shared_ptr<tween::Sequence> _disableScrollSequence;
    std::shared_ptr<tween::Tween> _followTween;
    float _zoomAmount = 0.5f;
    glm::vec3 _defaultDir{0, 0, 0};
    bool _isLocked = false;
    bool _hasDragStarted = false;
    std::vector<ecs::Subscription> _subscriptions;
    ecs::Entity* _held = nullptr;
};

}  // namespace UI

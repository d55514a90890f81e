/*
 * Ends timed UI elements in steps that meet only in the entities' components. A set Lifespan gets
 * the current unscaled time stamped beside it, a later pass compares that stamp with the duration
 * and flags Destroyed, and the cleanup destroys flagged entities with their scene objects. An
 * element flagged by other code takes the same way out.
 */
#include "ui/systems/lifespan_systems.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace UI::Systems {

namespace {

float Now(engine::Engine& engine) {
    return static_cast<float>(engine.time().unscaledTime());
}

}  // namespace

UpdateLifespanStartTimeSystem::UpdateLifespanStartTimeSystem(Contexts& contexts,
                                                             engine::Engine& engine)
    : ReactiveSystem(contexts.uI().CreateCollector(UIMatcher::Lifespan())), _engine(engine) {}

bool UpdateLifespanStartTimeSystem::Filter(UIEntity* entity) {
    return entity->hasLifespan();
}

void UpdateLifespanStartTimeSystem::Execute(std::vector<UIEntity*>& entities) {
    const float now = Now(_engine);
    for (UIEntity* entity : entities) {
        entity->ReplaceLifespanStartTime(now);
    }
}

LifespanSystem::LifespanSystem(Contexts& contexts, engine::Engine& engine)
    : _engine(engine),
      _timed(contexts.uI().GetGroup(
          UIMatcher::AllOf({UIMatcher::Lifespan(), UIMatcher::LifespanStartTime()}))) {
    _entered = _timed.OnEntityAdded.Subscribe(
        [this](ecs::Group<UIEntity>&, UIEntity*, int, ecs::IComponent*) { _pending.Set(true); });
}

LifespanSystem::~LifespanSystem() {
    // The handler captures this, so it must not outlive the system.
    _entered.Unsubscribe();
}

void LifespanSystem::Execute() {
    // Most frames have no timed element: nothing to copy or walk, and no call until one comes.
    if (_timed.count() == 0) {
        _pending.Set(false);
        return;
    }
    const float now = Now(_engine);
    _buffer.assign(_timed.begin(), _timed.end());
    for (UIEntity* entity : _buffer) {
        // Reaching the duration exactly counts: started at 10 with a Duration of 2, an element is
        // flagged in the first pass where now is 12 or more.
        if (entity->lifespan()->Duration <= now - entity->lifespanStartTime()->Value) {
            entity->isDestroyed(true);
        }
    }
}

DestroyUIEntitySystem::DestroyUIEntitySystem(Contexts& contexts)
    : _destroyed(contexts.uI().GetGroup(UIMatcher::Destroyed())) {}

void DestroyUIEntitySystem::Cleanup() {
    if (_destroyed.count() == 0) {
        return;
    }
    // Destroying an entity takes it out of the group, so the walk goes over a copy.
    _buffer.assign(_destroyed.begin(), _destroyed.end());
    for (UIEntity* entity : _buffer) {
        // The scene object goes first, while the entity still has the component that leads to it.
        if (entity->hasRect()) {
            if (ui::RectTransform* rect = entity->rect()->Value.get()) {
                engine::Destroy(rect->gameObject());
            }
        }
        entity->Destroy();
    }
}

}  // namespace UI::Systems

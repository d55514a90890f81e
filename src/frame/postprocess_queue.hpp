#pragma once

#include <functional>
#include <memory>

#include "platform/ecs/entity.hpp"

namespace Common {

// Appends a callback to the Game context's post-process queue (PostprocessCallbacks) of the
// shared contexts root; PostprocessActionsSystem runs it in the next pass. Raises the Game
// context's error when the queue does not exist yet.
void QueuePostprocessCallback(std::function<void()> callback);

// Keeps a queued entity from being handed out again by its context while a callback that
// carries it waits: retained on creation, released when the last copy of the callback goes
// (after it ran or was dropped). Nothing is released once the entity's context is gone.
class RetainedEntity {
public:
    RetainedEntity(ecs::Entity& entity, std::weak_ptr<const void> contextToken);
    ~RetainedEntity();
    RetainedEntity(const RetainedEntity&) = delete;
    RetainedEntity& operator=(const RetainedEntity&) = delete;

private:
    ecs::Entity& _entity;
    std::weak_ptr<const void> _contextToken;
};

}  // namespace Common

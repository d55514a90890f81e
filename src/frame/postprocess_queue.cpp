/*
 * Appends callbacks to the shared queue, and ties an entity's retain and release to an object's
 * lifetime.
 */
#include "frame/postprocess_queue.hpp"

#include <utility>

#include "gen/contexts.hpp"
#include "gen/game.hpp"

namespace Common {

void QueuePostprocessCallback(std::function<void()> callback) {
    Contexts::sharedInstance().game().postprocessCallbacks()->Actions.push_back(
        std::move(callback));
}

RetainedEntity::RetainedEntity(ecs::Entity& entity, std::weak_ptr<const void> contextToken)
    : _entity(entity), _contextToken(std::move(contextToken)) {
    _entity.Retain(this);
}

RetainedEntity::~RetainedEntity() {
    // Checked first because _entity is a plain reference, which may dangle once the context is
    // gone.
    if (!_contextToken.expired()) {
        _entity.Release(this);
    }
}

}  // namespace Common

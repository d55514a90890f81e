/*
 * Looks up the engine's generator on each call and stores nothing. Order and placement choices
 * draw from the same sequence, so an extra draw in one shifts the results of the other.
 */
#include "tavern/tasks/guest/shared_random.hpp"

#include <stdexcept>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"
#include "platform/graph/fsm_owner.hpp"

namespace Core::Tasks {

engine::Random& SharedRandom(const graph::Task& task) {
    engine::Engine* engine = graph::AgentObject(task).scene().engine();
    if (engine == nullptr) {
        throw std::logic_error("No engine for the shared random source");
    }
    return engine->random();
}

}  // namespace Core::Tasks

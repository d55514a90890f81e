/*
 * Looks up the graph owner of a tutorial object and throws when there are several, with the
 * object's path and the count in the message.
 */
#include "tutorial/tutorial_graph_owner.hpp"

#include <string>

#include "platform/engine/game_object.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/ui/ui_driver.hpp"
#include "ui/elements/ui_scene_error.hpp"

namespace Tutorial {

graph::FSMOwner* TutorialGraphOwner(engine::GameObject& object) {
    const auto owners = object.GetComponents<graph::FSMOwner>();
    if (owners.size() > 1) {
        throw UI::UISceneError("tutorial " + ui::UiDriver::PathOf(object) + ": carries " +
                               std::to_string(owners.size()) +
                               " graph owners; a tutorial runs one graph");
    }
    // Null means the object has no graph, and TutorialActivator then defers nothing.
    return owners.empty() ? nullptr : owners.front();
}

}  // namespace Tutorial

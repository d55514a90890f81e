/*
 * Gives every component found under a game object the injection that belongs to its class, filled
 * from one container. The finders are asked in table order the first time a class turns up, and
 * the answer is kept in injectionByClass_ for all later objects.
 */
#include "scene_injector.hpp"

#include <typeinfo>

#include "frame/game_controller.hpp"
#include "frame/inject_as.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/graph/runtime.hpp"
#include "presentation/presentation_types.hpp"
#include "save/local_clock.hpp"
#include "save/storage_types.hpp"
#include "services/services_types.hpp"
#include "tavern/tasks/base/unit.hpp"
#include "tutorial/tutorial_types.hpp"
#include "ui/ui_types.hpp"

namespace tavern::app {

void SceneInjector::InjectGameObject(engine::GameObject& root) {
    // Each component is one subsystem's: the first that knows its class gives its injection.
    using Finder = Core::Injection (*)(engine::Component&);
    static constexpr Finder kFinders[] = {
        &Core::InjectionFor<Core::GameController>,
        &Core::InjectionFor<graph::FSMOwner>,
        &Core::InjectionFor<Core::Behaviors::Unit>,
        &View::PresentationInjectionFor,
        &Storage::StorageInjectionFor,
        &UI::UIInjectionFor,
        &Ads::ServicesInjectionFor,
        &Tutorial::TutorialInjectionFor,
    };
    for (engine::Component* component : root.GetComponentsInChildren<engine::Component>(true)) {
        // typeid of the dereferenced pointer names the component's actual class, not
        // engine::Component. The entry starts as null and stays null when no finder knows the
        // class, so the finders are not asked again; InjectBy is then called with that null.
        const auto [known, first] = injectionByClass_.try_emplace(&typeid(*component), nullptr);
        if (first) {
            for (const Finder find : kFinders) {
                if ((known->second = find(*component)) != nullptr) {
                    break;
                }
            }
        }
        Core::InjectBy(known->second, container_, *component);
    }
}

}  // namespace tavern::app

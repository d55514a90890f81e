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
    // Each component is one subsystem's: the first that knows it injects it.
    static constexpr Injection kInjections[] = {
        &Core::InjectAs<Core::GameController>,  &Core::InjectAs<graph::FSMOwner>,
        &Core::InjectAs<Core::Behaviors::Unit>, &View::InjectPresentationComponent,
        &Storage::InjectStorageComponent,       &UI::InjectUIComponent,
        &Ads::InjectServicesComponent,          &Tutorial::InjectTutorialComponent,
    };
    for (engine::Component* component : root.GetComponentsInChildren<engine::Component>(true)) {
        const auto [known, first] = injectionByClass_.try_emplace(&typeid(*component), nullptr);
        if (!first) {
            if (known->second != nullptr) {
                known->second(container_, *component);
            }
            continue;
        }
        for (const Injection inject : kInjections) {
            if (inject(container_, *component)) {
                known->second = inject;
                break;
            }
        }
    }
}

}  // namespace tavern::app

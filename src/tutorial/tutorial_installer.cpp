/*
 * Binds the systems listed in the asset and the overlay locator into the container.
 */
#include "tutorial/tutorial_installer.hpp"

#include "frame/container_helper.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "tutorial/ui_tutorial_locator.hpp"

namespace Tutorial {

void TutorialInstaller::InstallBindings(di::Container& container) {
    Core::Installers::ContainerHelper::BindScriptableSystems(container, _scriptableSystems);
    // One locator is shared by the tasks that ask for it, such as those derived from
    // OverlayAction.
    container.Bind<UITutorialLocator>().AsSingle();
}

void TutorialInstaller::Fields(engine::FieldVisitor& visit) {
    visit("_scriptableSystems", _scriptableSystems);
}

}  // namespace Tutorial

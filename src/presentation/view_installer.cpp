/*
 * Binds the systems listed in the asset, then ViewFeature under the BaseFeature contract.
 */
#include "presentation/view_installer.hpp"

#include "frame/container_helper.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/field_visitor.hpp"
#include "presentation/view_feature.hpp"

namespace View::Installers {

void ViewInstaller::InstallBindings(di::Container& container) {
    Core::Installers::ContainerHelper::BindScriptableSystems(container, _viewScriptableSystems);
    // NonLazy has the container create the feature without waiting for something to request it.
    container.Bind<Core::BaseFeature>().To<ViewFeature>().NonLazy();
}

void ViewInstaller::Fields(engine::FieldVisitor& visit) {
    visit("_viewScriptableSystems", _viewScriptableSystems);
}

}  // namespace View::Installers

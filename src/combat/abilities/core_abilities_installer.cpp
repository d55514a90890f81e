/*
 * Binds the scriptable systems listed on this asset, then the abilities feature under the
 * BaseFeature type.
 */
#include "combat/abilities/core_abilities_installer.hpp"

#include "combat/abilities/core_abilities_feature.hpp"
#include "frame/container_helper.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/field_visitor.hpp"

namespace CoreAbilities::Installers {

void CoreAbilitiesInstaller::InstallBindings(di::Container& container) {
    Core::Installers::ContainerHelper::BindScriptableSystems(container, _scriptableSystems);
    // NonLazy has the container create the feature without waiting for a request for it; the
    // asset's systems are already bound by then.
    container.Bind<Core::BaseFeature>().To<CoreAbilitiesFeature>().NonLazy();
}

void CoreAbilitiesInstaller::Fields(engine::FieldVisitor& visit) {
    visit("_scriptableSystems", _scriptableSystems);
}

}  // namespace CoreAbilities::Installers

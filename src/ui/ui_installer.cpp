/*
 * Puts the interface's bindings into the container, working from the two asset fields that Fields
 * exposes.
 */
#include "ui/ui_installer.hpp"

#include <stdexcept>

#include "frame/container_helper.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/field_visitor.hpp"
#include "ui/items/icon_view_provider.hpp"
#include "ui/ui_feature.hpp"

namespace UI {

void UIInstaller::InstallBindings(di::Container& container) {
    Core::Installers::ContainerHelper::BindScriptableSystems(container, _uiScriptableSystems);
    container.Bind<Core::BaseFeature>().To<UIFeature>().NonLazy();
    // The copy bound below dereferences this pointer, so an unset field has to stop the install
    // here; the message carries the asset's name to find it by.
    if (_iconViewProvider == nullptr) {
        throw std::invalid_argument("UIInstaller \"" + name() +
                                    "\": field _iconViewProvider is not set");
    }
    container.Bind<IIconViewFactory>().FromCopyOf(*_iconViewProvider).NonLazy();
}

void UIInstaller::Fields(engine::FieldVisitor& visit) {
    visit("_iconViewProvider", _iconViewProvider);
    visit("_uiScriptableSystems", _uiScriptableSystems);
}

}  // namespace UI

/*
 * Checks the objectives' content, then binds it into the container. The checks cover the config's
 * opening sequence and the pool of each generator among the asset-hosted systems, and they finish
 * before the first binding, so refused content leaves the container untouched. The bindings
 * follow: config, hosted systems, feature, and last the event systems, which live inside a holder
 * that the container owns.
 */
#include "progression/objectives/objectives_installer.hpp"

#include <stdexcept>
#include <string>

#include "frame/container_helper.hpp"
#include "frame/feature.hpp"
#include "gen/contexts.hpp"
#include "gen/objective/objective_event_systems.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "progression/objectives/generate_objectives_system.hpp"
#include "progression/objectives/objectives_config.hpp"
#include "progression/objectives/objectives_feature.hpp"

namespace Objectives::Installers {

namespace {

// The Objective context's event systems, made with the contexts root and owned by the
// container.
struct ObjectiveEventSystemsHolder {
    using Inject = di::Deps<Contexts>;
    explicit ObjectiveEventSystemsHolder(Contexts& contexts) : systems(contexts) {}
    ObjectiveEventSystems systems;
};

// `where` names the list, so a null second entry in a config called "Main" is reported as "Main"
// _firstObjectives[1] is not set.
void CheckTemplates(const std::vector<const ObjectiveScriptableEntity*>& templates,
                    const std::string& where) {
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const ObjectiveScriptableEntity* data = templates[i];
        const std::string entry = where + "[" + std::to_string(i) + "]";
        if (data == nullptr) {
            throw std::invalid_argument("ObjectivesInstaller: " + entry + " is not set");
        }
        // A reward paid from collected income has no amount to draw on when the template collects
        // no currency.
        if (data->IsCurrencyRewardFromCollected && !data->HasCollectCurrency) {
            throw std::invalid_argument("ObjectivesInstaller: " + entry + " \"" + data->name() +
                                        "\" pays its reward from income but collects no "
                                        "currency");
        }
    }
}

}  // namespace

void ObjectivesInstaller::InstallBindings(di::Container& container) {
    if (_objectivesConfig == nullptr) {
        throw std::invalid_argument("ObjectivesInstaller: _objectivesConfig is not set");
    }
    CheckTemplates(_objectivesConfig->FirstObjectives(),
                   "\"" + _objectivesConfig->name() + "\" _firstObjectives");
    for (const Core::ScriptableSystem* system : _scriptableSystems) {
        // The cast yields null for other kinds of system, which have no template pool to check.
        if (const auto* generator =
                dynamic_cast<const Systems::GenerateObjectivesSystem*>(system)) {
            CheckTemplates(generator->Pool(), "\"" + generator->name() + "\" _objectives");
        }
    }

    container.Bind<Scriptables::ObjectivesConfig>().FromInstance(*_objectivesConfig).NonLazy();
    Core::Installers::ContainerHelper::BindScriptableSystems(container, _scriptableSystems);
    container.Bind<Core::BaseFeature>().To<ObjectivesFeature>().NonLazy();
    // Has to be a single instance: the Feature binding below refers to the `systems` member inside
    // it, so the holder must live as long as that binding is used.
    container.Bind<ObjectiveEventSystemsHolder>().AsSingle();
    // Resolve builds the holder at this point, so its own binding must come first and Contexts
    // must already be resolvable when this installer runs.
    container.Bind<Feature>()
        .FromInstance(container.Resolve<ObjectiveEventSystemsHolder>().systems)
        .NonLazy();
}

void ObjectivesInstaller::Fields(engine::FieldVisitor& visit) {
    visit("_objectivesConfig", _objectivesConfig);
    visit("_scriptableSystems", _scriptableSystems);
}

}  // namespace Objectives::Installers

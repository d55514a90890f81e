#pragma once

#include "frame/injection.hpp"

namespace engine {
class AssetTypeRegistry;
class Component;
class ComponentRegistry;
class Engine;
}  // namespace engine
namespace graph {
class ContainerTaskRegistry;
}

namespace Tutorial {

// The tutorial's types under the names asset, scene and graph files use: the installer asset
// "TutorialInstaller"; the components "UITutorial" and "TutorialActivator".
void RegisterTutorialTypes(engine::AssetTypeRegistry& assets,
                           engine::ComponentRegistry& components);

// The tutorial tasks by class name, and the value kinds their graphs use. Called once at
// start-up, before the graph assets are built.
void RegisterTutorialTasks(graph::ContainerTaskRegistry& registry, engine::Engine& engine);

// The injection for a tutorial component's class; none for any other.
Core::Injection TutorialInjectionFor(engine::Component& component);

}  // namespace Tutorial

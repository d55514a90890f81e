#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/mono_reactive_system.hpp"
#include "frame/ordering_layer_type.hpp"
#include "gen/command.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/matcher.hpp"

class Contexts;

namespace Core {

// A scene-hosted reactive system over the Command context whose trigger is set in the editor
// by component names: it collects the commands that come to have every component of
// `_allOfComponents` and none of `_noneOfComponents`. It runs in Postprocessing, after the
// command systems marked the frame's commands and before the cleanup destroys them.
// Subclasses supply the batch Execute.
class CommandReactiveListener : public MonoReactiveSystem<CommandEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Postprocessing;

    // One editor entry: the name of a component of the Command context.
    struct ComponentItem {
        std::string ComponentName;

        void Fields(engine::FieldVisitor& visit);

        // The editor's choices: the Command components in slot order, without the listener
        // components.
        static std::vector<std::string> ComponentNames();
    };

    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);

    void Fields(engine::FieldVisitor& visit) override;

protected:
    // Raises std::invalid_argument for a name that is not a Command component.
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<CommandEntity>& context) override;
    bool Filter(CommandEntity* entity) override;

    std::vector<ComponentItem> _allOfComponents;
    std::vector<ComponentItem> _noneOfComponents;
    ecs::Matcher _matcher;
};

}  // namespace Core

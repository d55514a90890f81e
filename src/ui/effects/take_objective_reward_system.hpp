#pragma once

#include <memory>
#include <vector>

#include "frame/mono_reactive_system.hpp"
#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/command.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/object.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

class Contexts;

namespace UI::Behaviors::Effects {

// Coins flying to the HUD: for each objective reward taken in currency, a copy of the particle
// template of that currency's counter, from `_startPoint` towards the counter.
class TakeObjectiveRewardSystem : public Core::MonoReactiveSystem<CommandEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;

    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);

    void Fields(engine::FieldVisitor& visit) override;

    // One particle template per counter of `_currenciesView`, in the same order.
    std::vector<engine::GameObject*> _particles;
    std::vector<engine::WeakRef<UIEntityLinkedElement<InventoryEntity>>> _currenciesView;
    engine::WeakRef<engine::Transform> _startPoint;
    engine::WeakRef<engine::Transform> _rootRect;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<CommandEntity>& context) override;
    bool Filter(CommandEntity* entity) override;
    void Execute(std::vector<CommandEntity*>& entities) override;
};

}  // namespace UI::Behaviors::Effects

TAVERN_REGISTER_SYSTEM(UI::Behaviors::Effects::TakeObjectiveRewardSystem);

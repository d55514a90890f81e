/*
 * Replaces the template in an entity's GameObject record with a live copy of it. Collectors on the
 * placement and unit contexts feed one batch through the interface both entity kinds share. For
 * each entity the order is instantiate, record, link, then Setup, so a listener already finds the
 * copy in the record and the link in place.
 */
#include "tavern/systems/create_entity_game_object_system.hpp"

#include <memory>
#include <typeinfo>

#include "frame/entity_link.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/injector.hpp"
#include "platform/rtti/cached_cast.hpp"
#include "presentation/scene_injection.hpp"
#include "tavern/systems/i_entity_game_object_listener.hpp"

namespace Core::Systems {

namespace {

std::vector<std::unique_ptr<ecs::ICollector>> Triggers(Contexts& contexts) {
    std::vector<std::unique_ptr<ecs::ICollector>> collectors;
    collectors.push_back(contexts.placement().CreateCollector(PlacementMatcher::GameObject()));
    collectors.push_back(contexts.unit().CreateCollector(UnitMatcher::GameObject()));
    return collectors;
}

}  // namespace

CreateEntityGameObjectSystem::CreateEntityGameObjectSystem(Contexts& contexts,
                                                           di::Container& container)
    : ReactiveSystem(Triggers(contexts)), _container(container) {}

// The record may have been removed or emptied since it was collected; Execute dereferences both
// the component and its target.
bool CreateEntityGameObjectSystem::Filter(IGameObjectLinkedEntity* entity) {
    return entity->hasGameObject() && entity->gameObject()->Target != nullptr;
}

void CreateEntityGameObjectSystem::Execute(std::vector<IGameObjectLinkedEntity*>& entities) {
    engine::Engine& engine = _container.Resolve<engine::Engine>();
    engine::IInjector* injector = View::FindSceneInjector(_container);

    for (IGameObjectLinkedEntity* linked : entities) {
        // The batch holds interface pointers, while Link and Setup need the ecs::Entity behind
        // them. An object that is no entity stops the batch with an exception.
        auto* asEntity = rtti::CachedCast<ecs::Entity>(linked);
        if (asEntity == nullptr) {
            throw std::bad_cast();
        }
        ecs::Entity& entity = *asEntity;
        const bool isUnit = rtti::CachedCast<UnitEntity>(linked) != nullptr;
        // A reference to the component itself, so that the target can be swapped without a Replace
        // call. Replacing it would trigger the collector again, and the copy would be taken for a
        // template and copied in turn.
        Components::GameObjectComponent& record = *linked->gameObject();
        if (isUnit) {
            // Logged before the swap, so this message names the template and the closing one names
            // the copy.
            engine.log().Info("Begin setup unit entity gameobject " + record.Target->ToString());
        }
        engine::GameObject& copy = engine.Instantiate(*record.Target, nullptr, injector);
        record.Target = &copy;
        Link(copy, entity);
        for (auto* listener : copy.GetComponents<Behaviors::IEntityGameObjectListener>()) {
            listener->Setup(entity);
        }
        if (isUnit) {
            engine.log().Info("End setup unit entity gameobject " + copy.ToString());
        }
    }
}

}  // namespace Core::Systems

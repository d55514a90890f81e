#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "frame/trigger_groups_collector.hpp"
#include "platform/ecs/collector.hpp"
#include "platform/ecs/group.hpp"

namespace Core {

// Collects an entity of a trigger group when the entity it links to is, at that moment, in a
// sub-group (of any context); a link that joins the sub-group later does not bring the entity
// in. Each entity is collected, and retained by the collector, once until cleared. Active
// from its construction; deactivates itself when destroyed.
template <class TEntity, class TSubEntity>
class SubGroupCollector final : public TriggerGroupsCollector<TEntity> {
public:
    // Maps a trigger entity to the entity it links to (nullptr: none).
    using SubgroupEntityHandler = std::function<TSubEntity*(TEntity*)>;

    SubGroupCollector(ecs::Group<TEntity>& group, ecs::Group<TSubEntity>& subGroup,
                      ecs::GroupEvent groupEvent, SubgroupEntityHandler linkHandler)
        : SubGroupCollector(std::vector<ecs::Group<TEntity>*>{&group}, subGroup,
                            std::vector<ecs::GroupEvent>{groupEvent}, std::move(linkHandler)) {}

    // Raises ecs::CollectorException when the two lists differ in length.
    SubGroupCollector(std::vector<ecs::Group<TEntity>*> groups, ecs::Group<TSubEntity>& subGroup,
                      std::vector<ecs::GroupEvent> groupEvents, SubgroupEntityHandler linkHandler)
        : TriggerGroupsCollector<TEntity>(std::move(groups), std::move(groupEvents)),
          _subGroup(&subGroup),
          _linkHandler(std::move(linkHandler)) {
        _addEntityCache = [this](ecs::Group<TEntity>&, TEntity* entity, int, ecs::IComponent*) {
            AddEntity(entity);
        };
        Activate();
    }
    ~SubGroupCollector() override { this->Deactivate(); }

    void Activate() override { this->SubscribeTriggers(_addEntityCache); }

private:
    void AddEntity(TEntity* entity) {
        TSubEntity* linked = _linkHandler ? _linkHandler(entity) : nullptr;
        if (linked != nullptr && _subGroup->ContainsEntity(linked)) {
            this->Collect(entity);
        }
    }

    ecs::Group<TSubEntity>* _subGroup;
    typename TriggerGroupsCollector<TEntity>::GroupHandler _addEntityCache;
    SubgroupEntityHandler _linkHandler;
};

}  // namespace Core

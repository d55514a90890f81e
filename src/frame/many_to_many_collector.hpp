#pragma once

#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame/trigger_groups_collector.hpp"
#include "platform/ecs/collector.hpp"
#include "platform/ecs/group.hpp"

namespace Core {

// Collects link entities that reference one entity of group A and one of group B, and keeps
// the collection up to date as the two ends enter and leave their groups: a link is
// collected (and retained) while both its ends are in their groups, and dropped (and
// released) when either leaves. Each end remembers the first link seen for it until the next
// clear. Active from its construction; deactivates itself when destroyed.
template <class TEntity, class TEntityA, class TEntityB>
class ManyToManyCollector final : public TriggerGroupsCollector<TEntity> {
public:
    // Map a link to its end A / end B (nullptr: none).
    using SubgroupAEntityHandler = std::function<TEntityA*(TEntity*)>;
    using SubgroupBEntityHandler = std::function<TEntityB*(TEntity*)>;

    ManyToManyCollector(ecs::Group<TEntity>& linkGroup, ecs::Group<TEntityA>& groupA,
                        ecs::Group<TEntityB>& groupB, ecs::GroupEvent linkGroupEvent,
                        SubgroupAEntityHandler handlerA, SubgroupBEntityHandler handlerB)
        : ManyToManyCollector(std::vector<ecs::Group<TEntity>*>{&linkGroup}, groupA, groupB,
                              std::vector<ecs::GroupEvent>{linkGroupEvent}, std::move(handlerA),
                              std::move(handlerB)) {}

    // Raises ecs::CollectorException when the two lists differ in length.
    ManyToManyCollector(std::vector<ecs::Group<TEntity>*> linkGroups, ecs::Group<TEntityA>& groupA,
                        ecs::Group<TEntityB>& groupB, std::vector<ecs::GroupEvent> linkGroupEvents,
                        SubgroupAEntityHandler handlerA, SubgroupBEntityHandler handlerB)
        : TriggerGroupsCollector<TEntity>(std::move(linkGroups), std::move(linkGroupEvents)),
          _groupA(&groupA),
          _groupB(&groupB),
          _handlerA(std::move(handlerA)),
          _handlerB(std::move(handlerB)) {
        Activate();
    }
    ~ManyToManyCollector() override { this->Deactivate(); }

    // Listens to the link groups by their events and to both ends' groups entering and
    // leaving; activating again never subscribes twice.
    void Activate() override {
        this->SubscribeTriggers(
            [this](ecs::Group<TEntity>&, TEntity* link, int, ecs::IComponent*) { AddLink(link); });
        this->Listen(_groupA->OnEntityAdded.Subscribe(
            [this](ecs::Group<TEntityA>&, TEntityA* end, int, ecs::IComponent*) {
                EndEntered(_mappingA, end, _handlerB, *_groupB);
            }));
        this->Listen(_groupA->OnEntityRemoved.Subscribe(
            [this](ecs::Group<TEntityA>&, TEntityA* end, int, ecs::IComponent*) {
                EndLeft(_mappingA, end);
            }));
        this->Listen(_groupB->OnEntityAdded.Subscribe(
            [this](ecs::Group<TEntityB>&, TEntityB* end, int, ecs::IComponent*) {
                EndEntered(_mappingB, end, _handlerA, *_groupA);
            }));
        this->Listen(_groupB->OnEntityRemoved.Subscribe(
            [this](ecs::Group<TEntityB>&, TEntityB* end, int, ecs::IComponent*) {
                EndLeft(_mappingB, end);
            }));
    }

    // Releases every collected link and forgets the links seen so far.
    void ClearCollectedEntities() override {
        TriggerGroupsCollector<TEntity>::ClearCollectedEntities();
        _mappingA.clear();
        _mappingB.clear();
    }

private:
    void AddLink(TEntity* link) {
        TEntityA* a = _handlerA ? _handlerA(link) : nullptr;
        TEntityB* b = _handlerB ? _handlerB(link) : nullptr;
        if (a != nullptr) {
            _mappingA.try_emplace(a, link);
        }
        if (b != nullptr) {
            _mappingB.try_emplace(b, link);
        }
        if (a != nullptr && b != nullptr && _groupA->ContainsEntity(a) &&
            _groupB->ContainsEntity(b)) {
            this->Collect(link);
        }
    }

    template <class TEnd, class TOtherHandler, class TOtherGroup>
    void EndEntered(const std::unordered_map<TEnd*, TEntity*>& mapping, TEnd* end,
                    const TOtherHandler& otherHandler, const TOtherGroup& otherGroup) {
        auto found = mapping.find(end);
        if (found == mapping.end()) {
            return;
        }
        TEntity* link = found->second;
        auto* other = otherHandler ? otherHandler(link) : nullptr;
        if (other != nullptr && otherGroup.ContainsEntity(other)) {
            this->Collect(link);
        }
    }

    template <class TEnd>
    void EndLeft(const std::unordered_map<TEnd*, TEntity*>& mapping, TEnd* end) {
        auto found = mapping.find(end);
        if (found != mapping.end()) {
            this->Drop(found->second);
        }
    }

    ecs::Group<TEntityA>* _groupA;
    ecs::Group<TEntityB>* _groupB;
    SubgroupAEntityHandler _handlerA;
    SubgroupBEntityHandler _handlerB;
    std::unordered_map<TEntityA*, TEntity*> _mappingA;
    std::unordered_map<TEntityB*, TEntity*> _mappingB;
};

}  // namespace Core

#include "combat/abilities/apply_ability_system.hpp"

#include "combat/abilities/ability_requests.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"

namespace CoreAbilities::Systems {

namespace {

std::int32_t LevelOf(const InventoryEntity& item) {
    return item.hasLevel() ? item.level()->Value : 1;
}

std::int32_t RankOf(const InventoryEntity& item) {
    return item.hasRank() ? item.rank()->Value : 1;
}

}  // namespace

ApplyAbilitySystem::ApplyAbilitySystem(Contexts& contexts)
    : ReactiveSystem(contexts.inventory().CreateCollector(InventoryMatcher::AllOf(
          {InventoryMatcher::Asset(), InventoryMatcher::TargetUnit(), InventoryMatcher::Level()}))),
      _contexts(contexts) {
    _linked = &contexts.inventory().GetGroup(
        InventoryMatcher::AllOf({InventoryMatcher::Asset(), InventoryMatcher::Abilities(),
                                 InventoryMatcher::TargetUnit()}));
    _removed = _linked->OnEntityRemoved.Subscribe(
        [this](ecs::Group<InventoryEntity>&, InventoryEntity* item, int index,
               ecs::IComponent* component) { OnLeft(*item, index, component); });
}

ApplyAbilitySystem::~ApplyAbilitySystem() {
    _removed.Unsubscribe();
}

bool ApplyAbilitySystem::Filter(InventoryEntity* entity) {
    return entity->hasTargetUnit() && entity->isAbilities() && entity->hasAsset() &&
           entity->asset()->Value != nullptr && entity->targetUnit()->Value != nullptr &&
           entity->targetUnit()->Value->isEnabled();
}

void ApplyAbilitySystem::Execute(std::vector<InventoryEntity*>& entities) {
    for (InventoryEntity* item : entities) {
        AbilityRequests::ApplyEach(_contexts, *item->targetUnit()->Value,
                                   item->asset()->Value->Abilities(), LevelOf(*item),
                                   RankOf(*item));
    }
}

void ApplyAbilitySystem::OnLeft(InventoryEntity& item, int index, ecs::IComponent* component) {
    // Only a link that went or moved takes the abilities off (or the item going as a whole).
    const bool linkLeft = index == InventoryComponentsLookup::TargetUnit;
    if (!linkLeft && item.isEnabled()) {
        return;
    }
    // The records go back to their pools once the event is over: read now what the item was
    // linked to and what it granted.
    UnitEntity* unit =
        linkLeft ? static_cast<Core::Components::Inventory::TargetUnitComponent*>(component)->Value
                 : (item.hasTargetUnit() ? item.targetUnit()->Value : nullptr);
    const InventoryScriptableEntity* itemTemplate =
        index == InventoryComponentsLookup::Asset
            ? static_cast<Core::Components::Inventory::AssetComponent*>(component)->Value
            : (item.hasAsset() ? item.asset()->Value : nullptr);
    if (unit == nullptr || !unit->isEnabled() || itemTemplate == nullptr) {
        return;
    }
    // Linked to the same unit again (a load does so): the item still grants them there.
    if (item.isEnabled() && item.hasTargetUnit() && item.targetUnit()->Value == unit) {
        return;
    }
    // Made at once, so that this frame's Processing pass handles them, cancels before the
    // applies of the unit the item went to. Queued for the Late pass they would be destroyed
    // by the frame's cleanup before any system saw them.
    AbilityRequests::CancelEach(_contexts, *unit, itemTemplate->Abilities());
}

}  // namespace CoreAbilities::Systems

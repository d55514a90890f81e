/*
 * Offers the items guests can order and creates a new one on demand from what placements keep in
 * stock. Construct must run first: it stores the contexts, the random source and two groups that
 * the queries then read. The guest argument plays no part in the choice, and the default
 * assortment is loaded but not consulted by these queries.
 */
#include "tavern/providers/assortment_provider.hpp"

#include <algorithm>
#include <stdexcept>

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/random.hpp"

namespace Core::Scriptables {

// Copies the pointers, not what they point to, so a copy of a constructed provider reads the same
// groups and draws from the same random source.
AssortmentProvider::AssortmentProvider(const AssortmentProvider& other)
    : engine::Asset(),
      _defaultAssortment(other._defaultAssortment),
      _contexts(other._contexts),
      _random(other._random),
      _readyItems(other._readyItems),
      _ensuringPlacements(other._ensuringPlacements) {}

void AssortmentProvider::Fields(engine::FieldVisitor& visit) {
    visit("_defaultAssortment", _defaultAssortment);
}

void AssortmentProvider::Construct(Contexts& contexts, engine::Engine& engine) {
    _contexts = &contexts;
    _random = &engine.random();
    _readyItems =
        &contexts.inventory().GetGroup(InventoryMatcher::AllOf({InventoryMatcher::ReadyToOrder()})
                                           .NoneOf({InventoryMatcher::Destroyed()}));
    _ensuringPlacements = &contexts.placement().GetGroup(PlacementMatcher::ItemsStorageEnsure());
}

Contexts& AssortmentProvider::contexts() const {
    if (_contexts == nullptr) {
        throw std::logic_error("AssortmentProvider is used before Construct");
    }
    return *_contexts;
}

std::vector<InventoryEntity*> AssortmentProvider::GetBaseItems() const {
    // Called only for its check: before Construct the group pointer is null, and this turns a null
    // dereference into a logic_error.
    contexts();
    return _readyItems->GetEntities();
}

std::vector<InventoryEntity*> AssortmentProvider::GetAvailableGuestItems(
    const UnitEntity* /*guest*/) const {
    return GetBaseItems();
}

std::vector<InventoryEntity*> AssortmentProvider::GetAvailableItems() const {
    return GetBaseItems();
}

InventoryEntity* AssortmentProvider::GetEnsuredGuestItem(const UnitEntity* /*guest*/) {
    Contexts& all = contexts();
    // Each definition counts once however many placements keep it, so none is likelier.
    std::vector<const InventoryScriptableEntity*> kinds;
    for (PlacementEntity* placement : *_ensuringPlacements) {
        const auto& kept = placement->itemsStorageEnsure()->Items;
        if (kept == nullptr) {
            continue;
        }
        for (const InventoryScriptableEntity* kind : *kept) {
            // Null entries are skipped and repeats dropped. If one placement keeps A and B and
            // another keeps B, the list is A, B and each has a one in two chance.
            if (kind != nullptr && std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
                kinds.push_back(kind);
            }
        }
    }
    // With nothing kept in stock the caller gets null, no entity is created and no random number
    // is drawn.
    if (kinds.empty()) {
        return nullptr;
    }
    // The result is used directly as an index, which relies on Range excluding its upper bound:
    // three kinds give 0, 1 or 2.
    const InventoryScriptableEntity* kind =
        kinds[static_cast<std::size_t>(_random->Range(0, static_cast<int>(kinds.size())))];
    InventoryEntity* item = all.inventory().CreateEntity();
    kind->Setup(*item);
    item->AddAsset(kind);
    // The flag also makes the new item match the ready-items group, so later item queries can
    // return it too.
    item->isReadyToOrder(true);
    return item;
}

}  // namespace Core::Scriptables

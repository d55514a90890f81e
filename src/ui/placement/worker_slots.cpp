/*
 * Draws a set of workers into a fixed list of slot items, for any view that has such a list.
 * ApplyWorkerSlots orders the units and asks WorkerIcon and WorkerRarity for the pictures; both go
 * through WorkerCard, so they agree on whether a unit has a usable card.
 */
#include "ui/placement/worker_slots.hpp"

#include "gen/inventory.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "model/unit_sets.hpp"
#include "platform/engine/game_object.hpp"
#include "tavern/rarity_type.hpp"
#include "ui/placement/ui_placement_worker_item.hpp"

namespace UI {

const InventoryEntity* WorkerCard(const UnitEntity& unit) {
    if (!unit.hasCardItem()) {
        return nullptr;
    }
    const InventoryEntity* card = unit.cardItem()->Item;
    // A unit can still point at a card entity that is no longer enabled; that counts as no card.
    return card != nullptr && card->isEnabled() ? card : nullptr;
}

const ui::Sprite* WorkerIcon(const UnitEntity& unit) {
    const InventoryEntity* card = WorkerCard(unit);
    // A card without an asset falls through to the unit's own icon.
    if (card != nullptr && card->hasAsset() && card->asset()->Value != nullptr) {
        return card->asset()->Value->IconSmall();
    }
    if (unit.hasAsset() && unit.asset()->Value != nullptr) {
        return unit.asset()->Value->Icon();
    }
    return nullptr;
}

const ui::Sprite* WorkerRarity(const UnitEntity& unit) {
    const InventoryEntity* card = WorkerCard(unit);
    // Unlike the icon, the border has no fallback from the unit.
    if (card == nullptr || !card->hasRarity() || card->rarity()->Value == nullptr) {
        return nullptr;
    }
    return card->rarity()->Value->BorderView();
}

void ApplyWorkerSlots(const std::vector<engine::WeakRef<UIPlacementWorkerItem>>& items,
                      UIPlacementWorkerItem* freeItem, const ecs::OrderedSet<UnitEntity*>& units,
                      bool hasFree, const std::function<void(int)>& onClick) {
    // The sorted order gives each worker a steady slot number, but when an earlier worker leaves,
    // the later ones move up by one.
    const std::vector<UnitEntity*> ordered = UnitSets::ByCreationIndex(units);
    for (std::size_t i = 0; i < items.size(); ++i) {
        UIPlacementWorkerItem* item = items[i].get();
        if (item == nullptr) {
            // The position still counts: if item 1 is missing, unit 1 is not drawn and unit 2
            // stays in item 2.
            continue;
        }
        // With 2 units and 4 items, items 0 and 1 are filled and 2 and 3 hidden. Units beyond the
        // last item get no slot.
        const bool shown = i < ordered.size();
        item->gameObject().SetActive(shown);
        if (shown) {
            item->Setup(onClick, static_cast<int>(i), WorkerIcon(*ordered[i]),
                        WorkerRarity(*ordered[i]));
        }
    }
    if (freeItem != nullptr) {
        freeItem->gameObject().SetActive(hasFree);
        if (hasFree) {
            freeItem->Setup(onClick, -1, nullptr, nullptr);
        }
    }
}

}  // namespace UI

#pragma once

#include <functional>
#include <vector>

#include "platform/ecs/ordered_set.hpp"
#include "platform/engine/object.hpp"

class InventoryEntity;
class UnitEntity;

namespace ui {
class Sprite;
}

namespace UI {

class UIPlacementWorkerItem;

// The card a worker stands for, or nullptr when it has none (or it is gone).
const InventoryEntity* WorkerCard(const UnitEntity& unit);
// The icon of a worker: its card's small icon when it has a card, else its unit's icon.
const ui::Sprite* WorkerIcon(const UnitEntity& unit);
// The border of its card's rarity, or nullptr.
const ui::Sprite* WorkerRarity(const UnitEntity& unit);

// Shows slot i for the i-th unit by creation order (hiding the rest), and the free slot (index
// -1, no icon) exactly when `hasFree`; every slot reports its index to `onClick`.
void ApplyWorkerSlots(const std::vector<engine::WeakRef<UIPlacementWorkerItem>>& items,
                      UIPlacementWorkerItem* freeItem, const ecs::OrderedSet<UnitEntity*>& units,
                      bool hasFree, const std::function<void(int)>& onClick);

}  // namespace UI

#pragma once

#include "frame/system_registry.hpp"
#include "gen/inventory.hpp"
#include "ui/elements/ui_element_mono_system.hpp"

namespace UI {

// The card list: every stacked unit card of a player, ordered by the level of its rarity.
class UICharacters : public UIElementMonoSystem<InventoryEntity> {
public:
    ecs::Group<InventoryEntity>& Group() override;

protected:
    int SortOrder(InventoryEntity* card) override;
};

// The rarity level of a card for a card list's order: 0 without a rarity.
int CardRarityOrder(const InventoryEntity& card);

TAVERN_REGISTER_SYSTEM(UICharacters);

}  // namespace UI

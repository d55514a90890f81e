#pragma once

#include <string>

#include "combat/ability.hpp"
#include "combat/ability_usage_context.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "platform/l10n/localisation_table.hpp"

namespace UI {

// What an ability of an equipment item does at the item's level and rank: an item serves no
// unit of its own.
inline std::string EquipmentAbilityText(const Ability* ability, Contexts& contexts,
                                        const InventoryEntity& item,
                                        const l10n::LocalisationTable& texts) {
    if (ability == nullptr) {
        return {};
    }
    const AbilityUsageContext usage{&contexts, nullptr, item.hasLevel() ? item.level()->Value : 0,
                                    item.hasRank() ? item.rank()->Value : 0};
    return ability->GetDescription(usage, texts);
}

}  // namespace UI

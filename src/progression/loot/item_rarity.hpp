#pragma once

#include <optional>

#include "tavern/basic_rarity_type.hpp"

class InventoryScriptableEntity;

namespace Meta {

// The grade of a template's rarity; nothing for a template without one.
std::optional<BasicRarityType> GradeOf(const InventoryScriptableEntity* item);
bool HasGrade(const InventoryScriptableEntity* item, BasicRarityType rarity);

}  // namespace Meta

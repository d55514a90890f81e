#pragma once

#include <optional>
#include <string_view>

// The grade of a rarity.
enum class BasicRarityType { Simple = 0, Rare = 1, Epic = 2, Legendary = 3 };

// The grade's name in lower case ("simple", "rare", "epic", "legendary"); nothing for a value
// outside the enumeration.
std::optional<std::string_view> LowerCaseName(BasicRarityType type);

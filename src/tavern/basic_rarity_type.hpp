#pragma once

// The grade of a rarity.
enum class BasicRarityType { Simple = 0, Rare = 1, Epic = 2, Legendary = 3 };

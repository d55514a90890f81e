/*
 * Turns a roll into a grade in one forward scan: 0.05 against {1, 0.5, 0.1} passes 1, then settles
 * on 2.
 */
#include "progression/loot/rarity_roll.hpp"

namespace Meta {

BasicRarityType RollRarity(std::span<const float> thresholds, float roll) {
    int rarity = 0;
    for (std::size_t i = 1; i < thresholds.size(); ++i) {
        if (roll < thresholds[i]) {
            rarity = static_cast<int>(i);
        }
    }
    return static_cast<BasicRarityType>(rarity);
}

}  // namespace Meta

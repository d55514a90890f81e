/*
 * Maps each grade to a string literal, so the returned view never dangles, and falls through to
 * nullopt for a value such as 4.
 */
#include "tavern/basic_rarity_type.hpp"

std::optional<std::string_view> LowerCaseName(BasicRarityType type) {
    switch (type) {
        case BasicRarityType::Simple:
            return "simple";
        case BasicRarityType::Rare:
            return "rare";
        case BasicRarityType::Epic:
            return "epic";
        case BasicRarityType::Legendary:
            return "legendary";
    }
    return std::nullopt;
}

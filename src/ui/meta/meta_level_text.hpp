#pragma once

#include <cstdint>
#include <string>

#include "platform/l10n/localisation_table.hpp"
#include "tavern/rarity_type.hpp"
#include "ui/meta/meta_texts.hpp"

namespace UI::MetaTexts {

// "label.level" for a level against the cap of the current rank: the rarity's levels per rank
// times the rank, or the level itself without a rarity.
inline std::string LevelText(const l10n::LocalisationTable& texts, std::int32_t level,
                             const RarityType* rarity, std::int32_t rank) {
    const std::int32_t cap = rarity != nullptr ? rarity->LevelsPerRank() * rank : level;
    return ReplaceTag(ReplaceTag(Text(texts, "label.level"), "<VALUE>", std::to_string(level)),
                      "<MAX>", std::to_string(cap));
}

}  // namespace UI::MetaTexts

/*
 * Visits a rarity's settings, the inherited raw identifier first, and builds its identifier from
 * its grade rather than from that raw one.
 */
#include "tavern/rarity_type.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/ui/sprite.hpp"

void RarityType::Fields(engine::FieldVisitor& visit) {
    ScriptableInfo::Fields(visit);
    visit("_basicRarityType", _basicRarityType);
    visit("_color", _color);
    visit("_level", _level);
    visit("_levelsPerRank", _levelsPerRank);
    visit("_borderView", _borderView);
    visit("_destructItem", _destructItem);
    // Id() would give a bad grade the name rarity.simple, so the message takes id() instead, next
    // to the accepted values.
    if (visit.reading() && !LowerCaseName(_basicRarityType)) {
        visit.Fail(
            visit.Join("_basicRarityType"),
            "RarityType \"" + id() + "\": must be 0 (Simple), 1 (Rare), 2 (Epic) or 3 (Legendary)");
    }
}

std::string RarityType::Id() const {
    // Known to be a grade: Fields refuses any other value.
    return Prefix() + "." + std::string(LowerCaseName(_basicRarityType).value_or("simple"));
}

/*
 * Maps the building site's settings to their names in the asset format and rejects a variant list
 * with a gap. The same visitor call serves reading and other passes, so the check comes after the
 * fields are filled and applies only when reading.
 */
#include "tavern/placement_point.hpp"

#include <algorithm>

#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"

void PlacementPoint::Fields(engine::FieldVisitor& visit) {
    // The base class's fields go through the same visitor; without this call they would be
    // skipped.
    ScriptableInfo::Fields(visit);
    visit("_variants", _variants);
    visit("_segmentIndex", _segmentIndex);
    visit("_stepIndex", _stepIndex);
    visit("_locked", _locked);
    visit("_hideLocked", _hideLocked);
    visit("_hsaOverridePrice", _hsaOverridePrice);
    visit("_overridePrice", _overridePrice);
    visit("_hasOverrideGradePrice", _hasOverrideGradePrice);
    visit("_overrideGradePrice", _overrideGradePrice);
    visit("_hasRevenueScale", _hasRevenueScale);
    visit("_revenueScale", _revenueScale);
    visit("_hasRequiresRank", _hasRequiresRank);
    visit("_requiresRank", _requiresRank);
    visit("_overrideGuestsCapacityPrice", _overrideGuestsCapacityPrice);
    visit("_guestsCapacityPrice", _guestsCapacityPrice);
    visit("_overrideGuestsRankPrice", _overrideGuestsRankPrice);
    visit("_guestsRankRequirement", _guestsRankRequirement);
    visit("_guestsRankPrice", _guestsRankPrice);
    // The build command builds the variant it is given by index; an empty one would be built
    // from nothing.
    const auto empty = std::find(_variants.begin(), _variants.end(), nullptr);
    // The first gap is reported by its zero-based position: a list of placement, null, placement
    // fails with "variant 1". An empty list passes.
    if (visit.reading() && empty != _variants.end()) {
        visit.Fail(visit.Join("_variants"), "PlacementPoint \"" + id() + "\": variant " +
                                                std::to_string(empty - _variants.begin()) +
                                                " names no placement");
    }
}

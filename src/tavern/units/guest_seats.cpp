/*
 * Decides whether a guest likes a placement by looking for the placement's asset among the guest's
 * preferences; a placement without an asset suits no guest.
 */
#include "tavern/units/guest_seats.hpp"

#include <algorithm>

#include "gen/placement.hpp"
#include "model/assets/unit_scriptable_entity.hpp"

namespace Core::Systems::Unit {

bool PrefersPlacement(const UnitScriptableEntity& guest, const PlacementEntity& placement) {
    if (!placement.hasAsset() || placement.asset()->Value == nullptr) {
        return false;
    }
    const auto& preferences = guest.Preferences();
    return std::find(preferences.begin(), preferences.end(), placement.asset()->Value) !=
           preferences.end();
}

}  // namespace Core::Systems::Unit

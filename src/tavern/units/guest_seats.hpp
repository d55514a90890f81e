#pragma once

class PlacementEntity;
class UnitScriptableEntity;

namespace Core::Systems::Unit {

// Whether a guest definition accepts the placement: its template is among the guest's
// preferences.
bool PrefersPlacement(const UnitScriptableEntity& guest, const PlacementEntity& placement);

}  // namespace Core::Systems::Unit

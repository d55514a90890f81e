#pragma once

#include <vector>

#include "gen/assets/unit_scriptable_entity_base.hpp"

class Ability;
class InventoryScriptableEntity;
class PlacementScriptableEntity;
class UnitActionAnim;

namespace engine {
class GameObject;
}

namespace ui {
class Sprite;
}

// The definition of a unit (guest, worker, combat unit): the components it stamps, its guests'
// preferences, timings, abilities and looks.
class UnitScriptableEntity final : public UnitScriptableEntityBase {
public:
    // The placement definitions a guest of this definition may visit.
    const std::vector<const PlacementScriptableEntity*>& Preferences() const {
        return _preferences;
    }
    // Factor on the placements' action times.
    float ActionTimeScale() const { return _actionTimeScale; }
    // The movement time handed to the unit's behaviour graph.
    float MovementTime() const { return _movementTime; }
    const ui::Sprite* Icon() const { return _icon; }
    // The unit's graded abilities, in order.
    const std::vector<const Ability*>& AbilityItems() const { return _abilityItems; }
    const std::vector<const Ability*>& PerLevelAbilities() const { return _perLevelAbilities; }
    // Look variants (object templates), one chosen per unit; may be empty.
    const std::vector<engine::GameObject*>& ViewVariants() const { return _viewVariants; }

    void Fields(engine::FieldVisitor& visit) override;

private:
    std::vector<const PlacementScriptableEntity*> _preferences;
    // Read from files, read by nothing (like _attackAction).
    std::vector<const InventoryScriptableEntity*> _assortmentPreferences;
    float _actionTimeScale = 1.0F;
    float _movementTime = 1.0F;
    const ui::Sprite* _icon = nullptr;
    std::vector<const Ability*> _abilityItems;
    std::vector<const Ability*> _perLevelAbilities;
    const UnitActionAnim* _attackAction = nullptr;
    std::vector<engine::GameObject*> _viewVariants;
};

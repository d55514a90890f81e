/*
 * Reads the effect's Value through a static downcast, so the object must really be a
 * TargetComponent.
 */
#include "model/unit_effect/target_component_members.hpp"

#include "gen/components/core_combat/components/unit_effect/target_component.hpp"

namespace CoreCombat::Components::UnitEffect {

UnitEntity* TargetComponentMembers::Entity() const {
    return static_cast<const TargetComponent&>(*this).Value;
}

}  // namespace CoreCombat::Components::UnitEffect

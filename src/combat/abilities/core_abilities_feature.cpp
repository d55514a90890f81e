/*
 * Names the system types that belong to the abilities feature, in the order they are to be
 * registered. It creates none of them: the list holds types, and the instances come from
 * elsewhere.
 */
#include "combat/abilities/core_abilities_feature.hpp"

#include "combat/abilities/apply_abilities_system.hpp"
#include "combat/abilities/apply_ability_system.hpp"
#include "combat/abilities/apply_unit_abilities_system.hpp"
#include "combat/abilities/cancel_abilities_system.hpp"
#include "combat/abilities/cleanup_unit_effects_system.hpp"
#include "combat/abilities/init_abilities_item_system.hpp"
#include "combat/abilities/toggle_unit_defence_system.hpp"
#include "combat/abilities/use_item_system.hpp"
#include "combat/effects/heal_target_system.hpp"
#include "combat/effects/resist_unit_system.hpp"

namespace CoreAbilities {

std::vector<Core::SystemType> CoreAbilitiesFeature::SupportedSystems() const {
    using namespace Systems;
    using Core::SystemType;
    // Moving CancelAbilitiesSystem below ApplyAbilitiesSystem would change what a frame with both
    // kinds of request leaves on a unit. ToggleUnitDefenceSystem reads its ability from an asset,
    // so its instance comes from the installer's scriptable systems.
    return {
        SystemType::Of<ApplyUnitAbilitiesSystem>(),
        SystemType::Of<ResistUnitSystem>(),
        // cancels before applies, in the same Processing pass
        SystemType::Of<CancelAbilitiesSystem>(),
        SystemType::Of<ApplyAbilitiesSystem>(),
        SystemType::Of<HealTargetSystem>(),
        SystemType::Of<CleanupUnitEffectsSystem>(),
        SystemType::Of<InitAbilitiesItemSystem>(),
        SystemType::Of<ApplyAbilitySystem>(),
        SystemType::Of<UseItemSystem>(),
        SystemType::Of<ToggleUnitDefenceSystem>(),
    };
}

}  // namespace CoreAbilities

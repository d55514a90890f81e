/*
 * Turns the applying and cancelling of abilities into request entities in the unitEffect context.
 * Each request names its target unit and the ability; no method here calls anything on the unit
 * itself.
 */
#include "combat/abilities/ability_requests.hpp"

#include "gen/contexts.hpp"
#include "gen/unit_effect.hpp"

namespace CoreAbilities {

// Every call creates an entity of its own, so applying the same ability twice leaves two requests.
void AbilityRequests::Apply(Contexts& contexts, UnitEntity& unit, const Ability& ability,
                            std::int32_t level, std::int32_t rank) {
    UnitEffectEntity& request = *contexts.unitEffect().CreateEntity();
    request.AddTarget(&unit);
    request.AddApplyAbility(&ability, level, rank);
}

void AbilityRequests::Cancel(Contexts& contexts, UnitEntity& unit, const Ability& ability) {
    UnitEffectEntity& request = *contexts.unitEffect().CreateEntity();
    request.AddTarget(&unit);
    // Carries no level or rank: the request identifies what to cancel by unit and ability alone.
    request.AddCancelAbility(&ability);
}

void AbilityRequests::ApplyEach(Contexts& contexts, UnitEntity& unit,
                                std::span<const Ability* const> abilities, std::int32_t level,
                                std::int32_t rank) {
    for (const Ability* ability : abilities) {
        // Empty slots are skipped: three entries with one null make two requests, and an empty
        // span makes none.
        if (ability != nullptr) {
            Apply(contexts, unit, *ability, level, rank);
        }
    }
}

void AbilityRequests::CancelEach(Contexts& contexts, UnitEntity& unit,
                                 std::span<const Ability* const> abilities) {
    for (const Ability* ability : abilities) {
        if (ability != nullptr) {
            Cancel(contexts, unit, *ability);
        }
    }
}

}  // namespace CoreAbilities

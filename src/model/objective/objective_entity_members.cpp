/*
 * Computes an objective's level from the first source that applies: its own custom level, the
 * owner's counter or the owner's group progress, with 1 as the fallback.
 */
#include "model/objective/objective_entity_members.hpp"

#include "gen/objective.hpp"
#include "gen/player.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "progression/objective_group.hpp"

std::int32_t ObjectiveEntityMembers::ComplexityLevel() const {
    const auto& self = static_cast<const ObjectiveEntity&>(*this);
    // Tested first, so a custom level counts even for an objective without owner or definition.
    if (self.hasCustomLevel()) {
        return self.customLevel()->Value;
    }
    // An owner or definition reference left empty counts as none.
    if (!self.hasPlayer() || !self.hasAsset() || self.player()->Entity == nullptr ||
        self.asset()->Value == nullptr) {
        return 1;
    }
    const PlayerEntity* owner = self.player()->Entity;
    const ObjectiveGroup* group = self.asset()->Value->Group();
    if (group == nullptr || group->SharedComplexity()) {
        return owner->hasObjectiveCounter() ? owner->objectiveCounter()->Value : 1;
    }
    return owner->GetObjectiveGroupLevel(group);
}

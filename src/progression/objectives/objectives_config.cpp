/*
 * Exposes the tuning fields to the engine's visitor under their member names, which stored content
 * has to match.
 */
#include "progression/objectives/objectives_config.hpp"

#include "model/assets/objective_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"

namespace Objectives::Scriptables {

void ObjectivesConfig::Fields(engine::FieldVisitor& visit) {
    visit("_requirementsExpBase", _requirementsExpBase);
    visit("_rewardExpBase", _rewardExpBase);
    visit("_firstObjectives", _firstObjectives);
}

}  // namespace Objectives::Scriptables

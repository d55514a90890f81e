/*
 * Adds the shared-complexity flag to the fields visited by the base class.
 */
#include "progression/objective_group.hpp"

#include "platform/engine/field_visitor.hpp"

void ObjectiveGroup::Fields(engine::FieldVisitor& visit) {
    ScriptableInfo::Fields(visit);
    visit("_sharedComplexity", _sharedComplexity);
}

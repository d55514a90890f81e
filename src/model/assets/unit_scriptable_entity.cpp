/*
 * Reads or writes a unit definition through one visitor, the base's fields before its own. Unlike
 * the item, objective and placement definitions it visits no raw identifier, because the type does
 * not derive from DefinitionIdentifier, and it adds no check of its own after the visits.
 */
#include "model/assets/unit_scriptable_entity.hpp"

#include "combat/ability.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/sprite.hpp"
#include "presentation/unit_action_anim.hpp"

void UnitScriptableEntity::Fields(engine::FieldVisitor& visit) {
    UnitScriptableEntityBase::Fields(visit);
    visit("_preferences", _preferences);
    visit("_assortmentPreferences", _assortmentPreferences);
    visit("_actionTimeScale", _actionTimeScale);
    visit("_movementTime", _movementTime);
    visit("_icon", _icon);
    visit("_abilityItems", _abilityItems);
    visit("_perLevelAbilities", _perLevelAbilities);
    visit("_attackAction", _attackAction);
    visit("_viewVariants", _viewVariants);
}

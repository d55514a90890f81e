/*
 * Reads or writes an objective definition through one visitor: the base's fields, then the raw
 * identifier, then the icon, the group and the generation numbers. IdentifierFields reports an
 * empty _id while reading.
 */
#include "model/assets/objective_scriptable_entity.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/ui/sprite.hpp"
#include "progression/objective_group.hpp"

void ObjectiveScriptableEntity::Fields(engine::FieldVisitor& visit) {
    ObjectiveScriptableEntityBase::Fields(visit);
    IdentifierFields(visit);
    visit("_icon", _icon);
    visit("_group", _group);
    visit("_currencyCollectIncreaseA", _currencyCollectIncreaseA);
    visit("_currencyCollectIncreaseB", _currencyCollectIncreaseB);
    visit("_chance", _chance);
    visit("_complexityIncreaseNum", _complexityIncreaseNum);
    visit("_requireRank", _requireRank);
}

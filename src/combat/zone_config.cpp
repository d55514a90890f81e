/*
 * Adds the scene name to the fields the base class visits.
 */
#include "combat/zone_config.hpp"

#include "platform/engine/field_visitor.hpp"

void ZoneConfig::Fields(engine::FieldVisitor& visit) {
    ScriptableInfo::Fields(visit);
    visit("_sceneName", _sceneName);
}

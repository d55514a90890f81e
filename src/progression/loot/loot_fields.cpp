/*
 * Turns a problem with a field into a load failure whose message names the asset, field and
 * problem.
 */
#include "progression/loot/loot_fields.hpp"

namespace Meta {

void LootFields::Refuse(engine::FieldVisitor& visit, const engine::Asset& asset,
                        std::string_view field, const std::string& problem) {
    visit.Fail(visit.Join(field),
               "\"" + asset.id() + "\": field " + std::string(field) + " " + problem);
}

}  // namespace Meta

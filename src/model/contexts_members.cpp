/*
 * Hands the unit and inventory contexts to the index setup. The downcast holds only when this
 * object is the base part of a Contexts.
 */
#include "model/contexts_members.hpp"

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/unit.hpp"
#include "model/core_entity_indices.hpp"

void ContextsMembers::InitializeEntityIndicesCore() {
    auto& contexts = static_cast<Contexts&>(*this);
    Core::Components::AddCoreEntityIndices(contexts.unit(), contexts.inventory());
}

/*
 * Adds a non-unique index to the sample context that finds entities by the Label of their Price,
 * after confirming that the generated "Id" index exists.
 */
#include "tests/model/sample/sample_contexts_members.hpp"

#include <memory>
#include <string>

#include "gen/contexts.hpp"
#include "gen/sample.hpp"
#include "platform/ecs/entity_index.hpp"

void SampleContextsMembers::InitializeEntityIndicesCore() {
    // The downcast requires this object to be the base part of a Contexts.
    SampleContext& sample = static_cast<Contexts&>(*this).sample();
    // Throws when the generated step has not run first.
    sample.GetEntityIndex("Id");
    sample.AddEntityIndex(std::make_unique<ecs::EntityIndex<SampleEntity, std::string>>(
        "Label", sample.GetGroup(SampleMatcher::Price()),
        [](SampleEntity* entity, ecs::IComponent*) { return entity->price()->Label; }));
}

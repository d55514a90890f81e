/*
 * Reads a price with a fallback by downcasting to SampleEntity, which must derive from this class.
 */
#include "tests/model/sample/sample_entity_members.hpp"

#include "gen/sample.hpp"

double SampleEntityMembers::PriceOr(double fallback) const {
    const auto& entity = static_cast<const SampleEntity&>(*this);
    return entity.hasPrice() ? entity.price()->Amount : fallback;
}

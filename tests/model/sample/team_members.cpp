/*
 * Gives the generated TeamComponent its capacity check and sorted member list, reading the fields
 * through a downcast to the derived record.
 */
#include "tests/model/sample/team_members.hpp"

#include <algorithm>

#include "gen/sample.hpp"

namespace Sample {

namespace {
const Components::TeamComponent& Self(const TeamMembers& members) {
    return static_cast<const Components::TeamComponent&>(members);
}
}  // namespace

bool TeamMembers::IsAvailable() const {
    // Strict comparison: 3 members at capacity 3 count as full.
    return static_cast<int>(Self(*this).Units.size()) < Self(*this).Capacity;
}

std::vector<SampleEntity*> TeamMembers::AsList() const {
    // Sorts a copy, so Units keeps its own order.
    std::vector<SampleEntity*> list(Self(*this).Units.begin(), Self(*this).Units.end());
    std::sort(list.begin(), list.end(), [](const SampleEntity* a, const SampleEntity* b) {
        return a->creationIndex() < b->creationIndex();
    });
    return list;
}

}  // namespace Sample

/*
 * Answers the IEntityValue query with the record's current Target, whatever it holds, null
 * included.
 */
#include "model/game/placement_component_members.hpp"

#include "gen/components/core/components/game/placement_component.hpp"

namespace Core::Components::Game {

PlacementEntity* PlacementComponentMembers::Entity() const {
    return static_cast<const PlacementComponent&>(*this).Target;
}

}  // namespace Core::Components::Game

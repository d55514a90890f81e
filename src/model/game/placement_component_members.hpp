#pragma once

#include "frame/i_entity_value.hpp"

class PlacementEntity;

namespace Core::Components::Game {

// Hand-written half of the Placement record (Game and Unit contexts): the placement it names.
class PlacementComponentMembers : public IEntityValue<PlacementEntity> {
public:
    PlacementEntity* Entity() const override;
};

}  // namespace Core::Components::Game

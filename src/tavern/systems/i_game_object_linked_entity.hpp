#pragma once

#include "gen/shared/i_game_object_entity.hpp"

namespace Core::Systems {

// An entity that owns a scene object made from the template in its GameObject: the placement
// and unit entities. The generated GameObject interface is all such an entity needs; the
// entity itself is reached by a checked cast.
using IGameObjectLinkedEntity = IGameObjectEntity;

}  // namespace Core::Systems

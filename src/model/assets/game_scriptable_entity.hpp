#pragma once

#include "gen/assets/game_scriptable_entity_base.hpp"

// The definition of a Game entity: only the components it stamps.
class GameScriptableEntity final : public GameScriptableEntityBase {};

#pragma once

#include "gen/assets/player_scriptable_entity_base.hpp"

// The definition of a player: only the components it stamps.
class PlayerScriptableEntity final : public PlayerScriptableEntityBase {};

#pragma once

#include "platform/engine/asset.hpp"

// Configuration asset of an ability; dungeon combat gives it its settings.
class Ability : public engine::Asset {};

#pragma once

#include "platform/engine/asset.hpp"

// Configuration asset of one building site of the tavern (locked setting, override prices,
// revenue scale); the tavern simulation gives it its settings.
class PlacementPoint : public engine::Asset {};

#pragma once

#include "platform/engine/asset.hpp"

// Configuration asset of a rarity (fuse value, levels per rank); the tavern simulation gives it
// its settings.
class RarityType : public engine::Asset {};

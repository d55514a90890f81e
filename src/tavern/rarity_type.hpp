#pragma once

// Configuration asset of a rarity (fuse value, levels per rank); the tavern simulation gives it
// its settings.
class RarityType {};

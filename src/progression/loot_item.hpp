#pragma once

#include "platform/engine/asset.hpp"

// Configuration asset of one loot definition; progression gives it its entries.
class LootItem : public engine::Asset {};

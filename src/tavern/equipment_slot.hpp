#pragma once

#include "platform/engine/asset.hpp"

// Configuration asset of an equipment slot of a unit.
class EquipmentSlot : public engine::Asset {};

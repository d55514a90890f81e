#pragma once

// Configuration asset of an equipment slot of a unit.
class EquipmentSlot {};

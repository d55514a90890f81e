#pragma once

// Configuration asset of one loot definition; progression gives it its entries.
class LootItem {};

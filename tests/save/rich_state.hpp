#pragma once

#include "save_world.hpp"

namespace Storage::Testing {

// Fills a world with a state that touches every stored kind of value: wallets and cards with
// levels and ranks, placements with levels, prices, guest ranks and item making, the player's
// progress and storage, objectives, loot counters, locked points and the camera.
void BuildRichState(SaveWorld& world);

}  // namespace Storage::Testing

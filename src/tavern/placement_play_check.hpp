#pragma once

namespace engine {
class AssetDatabase;
}

namespace Core {

// Refuses placements that the tavern's units could not work at: one with seats or workers needs
// the scene object they walk to (HasGameObject), and one whose workers' graph cooks (a
// WorkerCooking task) needs item making. A definition alone may leave either out (a test's
// world has placements with seats and no scene object); the game's graph tasks would throw at
// every frame instead, so the program checks the content it plays before it starts. Raises
// engine::AssetError naming the file, the placement and the field. Needs the graphs built.
void CheckPlacementsForPlay(const engine::AssetDatabase& assets);

}  // namespace Core
